#pragma once
// The game's own analytics back-end on the desktop: every event and user property becomes one
// JSON line in the player's data folder (AnalyticsStore) and, when a collector is set, goes out
// in the background (AnalyticsUploader) every 30 s of game clock or as soon as 50 lines wait.
// Without a collector nothing leaves the machine. Collection is off until enabled.
// Main thread only, except Open.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/services/backend/AnalyticsRecord.h"

namespace Quillo {

class AnalyticsStore;
class AnalyticsUploader;

class AnalyticsService {
 public:
  static constexpr double kFlushSeconds = 30;
  /// Entries kept in memory for the driver's "analytics" command.
  static constexpr size_t kRecentLimit = 1000;

  struct Settings {
    std::string folder;
    /// http:// or https:// address of the collector; empty keeps everything on the machine.
    std::string collectorUrl;
    uint64_t rotateBytes = 5ull * 1024 * 1024;
    double flushSeconds = kFlushSeconds;
    int batchLines = 50;
  };

  /// What the collector has taken so far.
  struct CollectorStats {
    bool configured = false;
    int64_t linesSent = 0;
    int64_t retries = 0;
    /// Lines written and not yet taken.
    int64_t pending = 0;
    std::string lastError;
  };

  AnalyticsService();
  ~AnalyticsService();
  AnalyticsService(const AnalyticsService&) = delete;
  AnalyticsService& operator=(const AnalyticsService&) = delete;

  /// Opens the store (and starts the uploader when a collector is set) and begins a new session;
  /// any thread. False, with `error` set, when the data folder cannot be written.
  bool Open(const Settings& settings, std::string* error = nullptr);
  /// Stops the uploader without waiting for the network and closes the store; collection stops
  /// and the user id is forgotten.
  void Close();
  bool IsOpen() const { return store_ != nullptr; }

  void SetCollectionEnabled(bool enabled) { collecting_ = enabled; }
  bool IsCollectionEnabled() const { return collecting_; }
  void SetUserId(const std::string& id) { userId_ = id; }
  const std::string& UserId() const { return userId_; }
  /// The session id of the last Open (random, 16 hex digits).
  const std::string& SessionId() const { return sessionId_; }

  /// Records an event; ignored while closed or not collecting.
  void LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters = {});
  /// Records a user property; ignored while closed or not collecting.
  void SetUserProperty(const std::string& name, const std::string& value);

  /// The last `count` entries of this run, oldest first.
  std::vector<AnalyticsRecord> Recent(size_t count) const;
  CollectorStats Collector() const;
  /// Starts a flush when one is due; called once a frame.
  void Tick();
  /// Sends every unsent line now and waits for the outcome, at most `timeoutSeconds` of real
  /// time (the driver's "flush"); false without a collector or when the wait ran out.
  bool FlushNow(double timeoutSeconds);
  /// The uploader, for tests that wait for it; null without a collector.
  AnalyticsUploader* Uploader() { return uploader_.get(); }

 private:
  void Record(AnalyticsRecord record);

  Settings settings_;
  std::shared_ptr<AnalyticsStore> store_;
  std::unique_ptr<AnalyticsUploader> uploader_;
  bool collecting_ = false;
  std::string userId_;
  std::string sessionId_;
  std::deque<AnalyticsRecord> recent_;
  engine::DateTime lastFlush_;
};

}  // namespace Quillo
