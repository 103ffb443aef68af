#pragma once
// Sends the unsent analytics lines to a collector: on its own worker thread, in batches of at most
// 50 lines POSTed as "application/x-ndjson". A batch counts as taken only on a 2xx answer; any
// other outcome (offline, no answer, 5xx) leaves it on disk for the next flush, so an outage
// loses nothing and sends nothing twice. When a flush happens is the caller's choice
// (AnalyticsService: every 30 s of game clock, or as soon as 50 lines wait).
#include <cstdint>
#include <memory>
#include <string>

namespace Quillo {

class AnalyticsStore;

class AnalyticsUploader {
 public:
  static constexpr int kBatchLines = 50;
  /// Seconds a request may take to connect, and again for each read or write.
  static constexpr double kRequestTimeoutSeconds = 10;

  struct Stats {
    int64_t linesSent = 0;
    int64_t batchesSent = 0;
    /// Flushes that failed (each is tried again at a later flush).
    int64_t retries = 0;
    /// Whether the last flush reached its end without a failure.
    bool lastFlushOk = true;
    std::string lastError;
  };

  /// Starts the worker for `collectorUrl` (http:// or https://).
  AnalyticsUploader(std::shared_ptr<AnalyticsStore> store, std::string collectorUrl, int batchLines = kBatchLines);
  /// Stop().
  ~AnalyticsUploader();
  AnalyticsUploader(const AnalyticsUploader&) = delete;
  AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;

  /// Asks the worker to send every unsent line now (ignored while a flush runs). Never blocks.
  void RequestFlush();
  /// Whether a flush is asked for or running.
  bool Busy() const;
  Stats GetStats() const;
  /// Blocks until no flush is asked for or running, at most `timeoutSeconds`; true when idle. For
  /// tests and tools, which wait for the worker instead of sleeping.
  bool WaitIdle(double timeoutSeconds) const;
  /// Ends the worker: a request in flight is aborted and nothing more is sent. Returns at once,
  /// even when the collector never answers.
  void Stop();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace Quillo
