#pragma once
// The game's remote-configuration service: default values, a fetch from an HTTP endpoint (or a
// local JSON file) answering a JSON object of key -> string value, activation of what was
// fetched, and a cache of the activated values in the data folder, so a run without a network
// starts with the values of the last good fetch. Main thread only; results arrive through the
// main-thread dispatcher.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace Quillo {

/// How the latest fetch ended, as the service reports it.
enum class LastFetchStatus { Success, Failure, Pending };
/// Why the latest fetch failed.
enum class FetchFailureReason { Invalid, Throttled, Error };
/// How one fetch call ended.
enum class FetchTaskState { Completed, Faulted, Canceled };

struct RemoteConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  /// Local time of the last successful fetch (year 1 when there was none).
  engine::DateTime fetchTime;
  /// Local time until which fetches are refused after the server asked to slow down.
  engine::DateTime throttledEndTime;
};

class RemoteConfigService {
 public:
  using Values = std::map<std::string, std::string>;

  /// Seconds a fetch may take before it counts as failed.
  static constexpr double kDefaultTimeoutSeconds = 5.0;
  /// Seconds fetches are refused after an HTTP 429 answer.
  static constexpr double kThrottleSeconds = 60.0;
  /// Largest value kept (the game's values are small JSON objects), and largest answer read.
  static constexpr size_t kMaxValueBytes = 16 * 1024;
  static constexpr size_t kMaxAnswerBytes = 1024 * 1024;
  /// The cache file's name in the data folder.
  static constexpr const char* kCacheFileName = "remote_config.json";

  /// The one service of the process.
  static RemoteConfigService& Current();

  /// Where fetches go: an http(s):// or file:// URL, or a path to a local JSON file; empty makes
  /// every fetch fail (no network configuration).
  void SetEndpoint(const std::string& urlOrPath);
  const std::string& Endpoint() const { return endpoint_; }
  void SetTimeoutSeconds(double seconds) { timeoutSeconds_ = seconds; }

  /// Registers the values used for keys that no activated fetch holds; `onDone` (optional) runs
  /// on the main thread once they are in place. Also loads the cache of the last run.
  void SetDefaults(const Values& defaults, std::function<void()> onDone = {});
  /// The key -> text map of a fetch answer, or none with the reason in `why`. A value that is
  /// not a string is kept as its JSON text; a value past kMaxValueBytes is dropped with a log line.
  static std::optional<Values> ParseAnswer(const std::string& body, std::string& why);
  /// Asks the endpoint now (no cached answer is reused); `onDone` runs on the main thread with
  /// how the call ended, after Info() has been updated.
  void Fetch(std::function<void(FetchTaskState)> onDone);
  /// Drops the fetch in flight; its caller is told Canceled.
  void CancelFetch();
  /// Makes the last fetched values the active ones and caches them; false when nothing new was
  /// fetched since the last activation.
  bool Activate();

  /// The activated value of `key`, else its default, else nullopt.
  std::optional<std::string> GetValue(const std::string& key) const;
  RemoteConfigInfo Info() const { return info_; }

  /// Forgets every value and status in memory and drops a fetch in flight (tests); the cache
  /// file stays and is read again by the next SetDefaults.
  void Reset();

 private:
  void LoadCache();
  void SaveCache() const;
  void Finish(FetchTaskState state);

  std::string endpoint_;
  double timeoutSeconds_ = kDefaultTimeoutSeconds;
  Values defaults_;
  Values active_;
  std::optional<Values> fetched_;
  RemoteConfigInfo info_;
  bool cacheLoaded_ = false;
  int requestId_ = 0;
  std::function<void(FetchTaskState)> pending_;
};

}  // namespace Quillo
