/*
 * Sets up push messaging on the pre-init signal and logs what comes of it. The message and token
 * handlers are subscribed before the permission is requested, so they are in place when the answer
 * arrives. That answer is posted to the dispatcher and logged from there.
 */
#include "game/services/PushMessaging.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Dispatcher.h"
#include "game/services/ServicesCore.h"
#include "game/services/backend/MessagingService.h"
#include "game/services/backend/ServiceSuite.h"

namespace Quillo {

void PushMessaging::LogPermissionOutcome(const PermissionOutcome& outcome) {
  const std::string name = kPermissionRequestName;
  switch (outcome.kind) {
    case PermissionOutcome::Kind::Canceled: engine::Log::Info(name + " canceled."); return;
    case PermissionOutcome::Kind::Completed: engine::Log::Info(name + " completed"); return;
    // Leaves the switch for the error lines below; the other two outcomes have already returned.
    case PermissionOutcome::Kind::Faulted: break;
  }
  engine::Log::Error(name + " encounted an error.");
  for (const PermissionOutcome::Error& e : outcome.errors) {
    // A messaging error with code 3 and message "x" is logged as "Error.3: x", another error as
    // just "x".
    const std::string prefix = e.messagingError ? "Error." + std::to_string(e.code) + ": " : "";
    engine::Log::Error(prefix + e.message);
  }
}

void PushMessaging::OnServicesPreInit() {
  MessagingService& messaging = ServiceSuite::Instance().Messaging();
  messaging.SubscribeMessageReceived([](const std::string&) { engine::Log::Info("Received a new message"); });
  // The token itself is a credential of the device: it never goes to the log.
  messaging.SubscribeTokenReceived([](const std::string&) { engine::Log::Info("Received Registration Token: "); });
  engine::Log::Info("PushMessaging: messaging initialized");
  // The posted task holds its own copy of the outcome, as it may run after the callback's
  // reference has ended.
  messaging.RequestPermissionAsync([](const PermissionOutcome& outcome) {
    engine::Dispatcher::Post([outcome] { LogPermissionOutcome(outcome); });
  });
}

}  // namespace Quillo
