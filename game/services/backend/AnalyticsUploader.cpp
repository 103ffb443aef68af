/*
 * Runs one detached worker that sleeps on a condition variable until a flush is requested or the
 * uploader stops. A flush repeats read, post and commit against the store until no full batch is
 * left or a request fails. Callers and worker meet only in a shared State, whose mutex guards the
 * flags and statistics but is released while a flush runs, so status calls don't wait for the
 * network.
 */
#include "game/services/backend/AnalyticsUploader.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/HttpPost.h"
#include "game/services/backend/AnalyticsStore.h"

namespace Quillo {

// Shared with the worker thread, which may outlive the uploader when a request will not end.
struct AnalyticsUploader::State {
  // Store, address and batch size are set before the worker starts and only read afterwards, so
  // Flush uses them without the mutex.
  std::shared_ptr<AnalyticsStore> store;
  std::string url;
  int batchLines = kBatchLines;
  engine::HttpPoster poster;

  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  bool requested = false;
  bool running = false;
  bool stopping = false;
  bool exited = false;
  Stats stats;

  // One flush: batches until the unsent lines are gone or a request fails.
  void Flush() {
    // With 120 lines waiting and batches of 50, this posts 50, 50 and 20; the third batch has
    // `more` false and ends the flush.
    for (;;) {
      AnalyticsStore::Batch batch = store->ReadBatch(batchLines);
      if (batch.lines > 0) {
        const engine::HttpResult result = poster.Post(url, batch.body, "application/x-ndjson", kRequestTimeoutSeconds);
        if (!result.ok) {
          Fail(result.error, store->LastSeq() - store->SentSeq());
          return;
        }
      }
      // Reached only after a successful post or with no lines to post. A failed post returns
      // earlier, so the next flush reads the same lines again; an empty batch is still committed
      // because it may have noted broken lines.
      store->Commit(batch);
      Sent(batch.lines);
      if (!batch.more) return;
      std::lock_guard lock(mutex);
      if (stopping) return;
    }
  }

  void Fail(const std::string& error, int64_t waiting) {
    std::lock_guard lock(mutex);
    if (stopping) return;  // aborted by Stop: not a failure of the collector
    ++stats.retries;
    // Warns only when the state turns from good to failed, so a long outage logs once; Sent logs
    // the recovery.
    if (stats.lastFlushOk)
      engine::Log::Warning("[Analytics] The collector did not take the events (" + error + "); " +
                           std::to_string(waiting) + " line(s) wait on disk");
    stats.lastFlushOk = false;
    stats.lastError = error;
  }

  void Sent(int lines) {
    std::lock_guard lock(mutex);
    if (lines == 0) return;
    if (!stats.lastFlushOk) engine::Log::Info("[Analytics] The collector takes events again");
    stats.lastFlushOk = true;
    stats.lastError.clear();
    stats.linesSent += lines;
    ++stats.batchesSent;
  }

  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [&] { return requested || stopping; });
      if (stopping) break;
      running = true;
      lock.unlock();
      Flush();
      lock.lock();
      running = false;
      // Cleared only after the flush, which is why RequestFlush ignores calls made meanwhile.
      requested = false;
      changed.notify_all();
    }
    exited = true;
    changed.notify_all();
  }
};

AnalyticsUploader::AnalyticsUploader(std::shared_ptr<AnalyticsStore> store, std::string collectorUrl, int batchLines)
    : state_(std::make_shared<State>()) {
  state_->store = std::move(store);
  state_->url = std::move(collectorUrl);
  state_->batchLines = batchLines > 0 ? batchLines : kBatchLines;
  // The lambda holds its own reference to the state, so the detached thread can't outlive what it
  // uses.
  std::thread([state = state_] { state->Run(); }).detach();
}

AnalyticsUploader::~AnalyticsUploader() { Stop(); }

void AnalyticsUploader::RequestFlush() {
  std::lock_guard lock(state_->mutex);
  if (state_->stopping || state_->requested) return;
  state_->requested = true;
  state_->changed.notify_all();
}

bool AnalyticsUploader::Busy() const {
  std::lock_guard lock(state_->mutex);
  return state_->requested || state_->running;
}

AnalyticsUploader::Stats AnalyticsUploader::GetStats() const {
  std::lock_guard lock(state_->mutex);
  return state_->stats;
}

bool AnalyticsUploader::WaitIdle(double timeoutSeconds) const {
  std::unique_lock lock(state_->mutex);
  return state_->changed.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                                  [&] { return !state_->requested && !state_->running; });
}

void AnalyticsUploader::Stop() {
  {
    std::lock_guard lock(state_->mutex);
    if (state_->stopping) return;
    state_->stopping = true;
    state_->changed.notify_all();
  }
  // Called without the mutex, since the worker needs it to record the aborted request and to exit.
  state_->poster.Abort();
  // A request that is still connecting ends by its own timeout; the worker owns its state and
  // finishes on its own, so quitting never waits for the network.
  std::unique_lock lock(state_->mutex);
  state_->changed.wait_for(lock, std::chrono::milliseconds(200), [&] { return state_->exited; });
}

}  // namespace Quillo
