#pragma once
// Registers for push messages when the service suite is ready: subscribes to received messages
// and registration tokens (both only logged; the game shows or does nothing with them), asks for
// the notification permission and logs how the request ended, then removes its hidden object.
#include "game/services/ServiceWrapper.h"

namespace Quillo {

struct PermissionOutcome;

class PushMessaging : public ServiceWrapper {
  ENGINE_COMPONENT(PushMessaging)
 public:
  /// The name of the permission request in the log.
  static constexpr const char* kPermissionRequestName = "RequestPermissionAsync";

  /// Creates the wrapper on a hidden object that survives scene changes (once).
  static void CreateAtStartup() { CreatePersistentService<PushMessaging>("PushMessaging"); }
  /// Logs the end of a permission request: completed, canceled, or an error with each inner one.
  static void LogPermissionOutcome(const PermissionOutcome& outcome);

 protected:
  void OnServicesPreInit() override;
};

}  // namespace Quillo
