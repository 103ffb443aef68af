/*
 * Owns the analytics and messaging back-ends and opens the analytics storage on a worker thread. A
 * flag under a mutex tells waiters when that check, including its callback, is over. The thread is
 * joined before another check starts and before the back-ends are closed, because it works on them
 * directly.
 */
#include "game/services/backend/ServiceSuite.h"

#include "engine/core/Log.h"
#include "game/services/backend/AnalyticsService.h"
#include "game/services/backend/MessagingService.h"

namespace Quillo {
namespace {
ServiceSettings& Configured() {
  static ServiceSettings settings;
  return settings;
}
}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableStorage: return "UnavailableStorage";
    case DependencyStatus::UnavailableOther: break;
  }
  return "UnavailableOther";
}

ServiceSuite& ServiceSuite::Instance() {
  static ServiceSuite suite;
  return suite;
}

void ServiceSuite::Configure(const ServiceSettings& settings) { Configured() = settings; }
const ServiceSettings& ServiceSuite::Settings() { return Configured(); }

ServiceSuite::ServiceSuite()
    : analytics_(std::make_unique<AnalyticsService>()), messaging_(std::make_unique<MessagingService>()) {}

ServiceSuite::~ServiceSuite() { Shutdown(); }

void ServiceSuite::CheckAndFixDependenciesAsync(const std::string& folder, std::function<void(DependencyStatus)> done) {
  // Assigning to a thread that is still joinable would end the process. For the same reason `done`
  // must not call this method or Shutdown: the thread would join itself.
  if (check_.joinable()) check_.join();
  // Copied on the calling thread, so a later Configure can't change the settings under the running
  // check.
  const ServiceSettings settings = Configured();
  {
    std::lock_guard lock(checkMutex_);
    // Set before the thread starts, so a WaitForCheck right after this call doesn't find the suite
    // idle.
    checking_ = true;
  }
  check_ = std::thread([this, folder, settings, done = std::move(done)] {
    DependencyStatus status = DependencyStatus::Available;
    if (settings.fail) {
      status = DependencyStatus::UnavailableDisabled;
    } else {
      AnalyticsService::Settings analytics;
      analytics.folder = folder;
      analytics.collectorUrl = settings.collectorUrl;
      std::string error;
      if (!analytics_->Open(analytics, &error)) {
        engine::Log::Error("[Services] Analytics storage: " + error);
        status = DependencyStatus::UnavailableStorage;
      }
    }
    if (done) done(status);
    std::lock_guard lock(checkMutex_);
    checking_ = false;
    checkDone_.notify_all();
  });
}

bool ServiceSuite::WaitForCheck(std::chrono::milliseconds timeout) {
  std::unique_lock lock(checkMutex_);
  return checkDone_.wait_for(lock, timeout, [this] { return !checking_; });
}

void ServiceSuite::Tick() { analytics_->Tick(); }

void ServiceSuite::Shutdown() {
  if (check_.joinable()) check_.join();
  analytics_->Close();
  messaging_->Reset();
}

}  // namespace Quillo
