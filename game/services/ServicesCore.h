#pragma once
// Starts the service suite and announces when it is ready. The dependency check completes on a
// worker thread, which only stores the status and the ready flag; the announcement
// (OnServicesPreInit, then OnServicesInitSuccess) follows on the main thread through the
// dispatcher. A failed check leaves every service silent for the run, with one log line.
#include "engine/core/Signal.h"
#include "game/framework/ServiceSingleton.h"

namespace Quillo {

enum class DependencyStatus;

class ServicesCore : public Vesk::ServiceSingleton<ServicesCore> {
  ENGINE_COMPONENT(ServicesCore)
 public:
  /// The name of the hidden object that carries the core.
  static constexpr const char* kObjectName = "ServicesCore";

  /// Raised on the main thread once the suite is ready, before OnServicesInitSuccess: the
  /// wrappers set themselves up here.
  static inline engine::Signal<> OnServicesPreInit;
  /// Raised once the service suite reports every dependency available.
  static inline engine::Signal<> OnServicesInitSuccess;
  /// Raised on the main thread when the suite could not start; nothing else follows for the run.
  static inline engine::Signal<> OnServicesInitFailed;

  /// True once the suite reported every dependency available; false before and after a failure.
  static bool IsServicesInitialized();
  /// The suite's last dependency status (UnavailableOther before any check).
  static DependencyStatus DependencyStatusValue();

  /// Creates the core on a hidden object that survives scene changes (once).
  static void CreateAtStartup();

  void Awake() override;
  /// Logs the start and asks the suite to check its dependencies.
  void Start() override;
  /// Lets the suite's analytics send when due.
  void Update() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  static void OnDependenciesChecked(DependencyStatus status, int generation);
  static void OnReadyOnMainThread(int generation);

  bool owner_ = false;
};

}  // namespace Quillo
