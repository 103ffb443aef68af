/*
 * Holds a mutex-guarded queue of actions that several threads may append to and one swap empties.
 * Post wakes WaitForWork, which only reports that work exists; RunPending then takes the whole
 * batch and runs it.
 */
#include "engine/platform/Dispatcher.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace engine::Dispatcher {
namespace {
struct State {
  std::mutex mutex;
  std::condition_variable posted;
  std::deque<std::function<void()>> queue;
};
// Never destroyed: worker threads may still post while static objects are torn down at exit.
State& S() {
  static State* s = new State;
  return *s;
}
}  // namespace

void Post(std::function<void()> action) {
  if (!action) return;
  State& s = S();
  {
    std::lock_guard lock(s.mutex);
    s.queue.push_back(std::move(action));
  }
  s.posted.notify_all();
}

size_t RunPending() {
  State& s = S();
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(s.mutex);
    // Swapping under the lock and running outside it lets an action call Post without deadlock.
    // With two queued and the first posting a third, this call returns 2 and the third stays
    // queued.
    batch.swap(s.queue);
  }
  for (auto& action : batch) {
    try {
      action();
    } catch (const std::exception& e) {
      Log::Error(std::string("[Dispatcher] Action failed: ") + e.what());
    } catch (...) {
      Log::Error("[Dispatcher] Action failed with an unknown exception");
    }
  }
  return batch.size();
}

bool WaitForWork(std::chrono::milliseconds timeout) {
  State& s = S();
  std::unique_lock lock(s.mutex);
  return s.posted.wait_for(lock, timeout, [&] { return !s.queue.empty(); });
}

size_t PendingCount() {
  std::lock_guard lock(S().mutex);
  return S().queue.size();
}

void Clear() {
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard lock(S().mutex);
    // The actions are destroyed after the lock is released, so a captured object whose destructor
    // posts cannot lock the mutex twice.
    dropped.swap(S().queue);
  }
}

}  // namespace engine::Dispatcher
