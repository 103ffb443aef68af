#pragma once
// The game's own back-end suite on the desktop: a dependency check that must pass before use,
// the analytics back-end and push messaging. The check runs on a worker thread; it opens the
// analytics file in the data folder, so a folder that cannot be written, or the "--services fail"
// option, leaves the suite unavailable for the run.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Quillo {

class AnalyticsService;
class MessagingService;

enum class DependencyStatus {
  Available,
  /// Switched off ("--services fail").
  UnavailableDisabled,
  /// The data folder cannot take the analytics file.
  UnavailableStorage,
  /// Not checked yet, or failed for no given reason.
  UnavailableOther,
};

/// The status's name, as logged.
const char* DependencyStatusName(DependencyStatus status);

/// How the suite is set up for this run (the app's options).
struct ServiceSettings {
  /// Makes the dependency check fail ("--services fail").
  bool fail = false;
  /// The analytics collector ("--analytics-url"); empty: nothing leaves the machine.
  std::string collectorUrl;
  /// Where the analytics files go; empty: the player's data folder.
  std::string folder;
};

class ServiceSuite {
 public:
  /// The process's suite.
  static ServiceSuite& Instance();
  /// Sets how the next start behaves; applies from the next CheckAndFixDependenciesAsync.
  static void Configure(const ServiceSettings& settings);
  static const ServiceSettings& Settings();

  ServiceSuite();
  ~ServiceSuite();

  /// Checks the dependencies on a worker thread for the data folder `folder`; `done` runs on that
  /// thread with the result. A check still running from before is waited for first.
  void CheckAndFixDependenciesAsync(const std::string& folder, std::function<void(DependencyStatus)> done);
  /// Blocks until the check has run its callback, at most `timeout`; true when it has (or none
  /// is running).
  bool WaitForCheck(std::chrono::milliseconds timeout);
  AnalyticsService& Analytics() { return *analytics_; }
  MessagingService& Messaging() { return *messaging_; }
  /// Lets the analytics back-end send when due; main thread, once a frame after a good check.
  void Tick();
  /// Waits for a running check, stops the uploader without waiting for the network, closes the
  /// analytics file and forgets the messaging subscribers.
  void Shutdown();

 private:
  std::unique_ptr<AnalyticsService> analytics_;
  std::unique_ptr<MessagingService> messaging_;
  std::thread check_;
  std::mutex checkMutex_;
  std::condition_variable checkDone_;
  bool checking_ = false;
};

}  // namespace Quillo
