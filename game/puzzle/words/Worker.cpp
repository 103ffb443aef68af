#include "game/puzzle/words/Worker.h"

#include <exception>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>
#include <utility>

#include "engine/core/Log.h"

namespace Quillo {

bool Worker::Stopping() const {
  std::lock_guard lock(stopLock);
  return stopping;
}

bool Worker::Stopped() const {
  std::lock_guard lock(stopLock);
  return stopped;
}

float Worker::Progress() const {
  std::lock_guard lock(progressLock);
  return progress;
}

void Worker::SetProgress(float value) {
  std::lock_guard lock(progressLock);
  progress = value;
}

void Worker::Stop() {
  std::lock_guard lock(stopLock);
  stopping = true;
}

void Worker::Run() {
  // A job that throws must still report stopped, or the main thread would wait for it forever.
  try {
    Begin();
    while (!Stopping()) DoWork();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[Worker] The background job failed: ") + e.what());
  } catch (...) {
    engine::Log::Error("[Worker] The background job failed");
  }
  SetStopped();
}

bool Worker::WaitStopped(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(stopLock);
  return stoppedChanged_.wait_for(lock, timeout, [this] { return stopped; });
}

void Worker::SetStopped() {
  {
    std::lock_guard lock(stopLock);
    stopped = true;
  }
  stoppedChanged_.notify_all();
  if (OnStopped) OnStopped();
}

namespace {
// Background jobs are joined when the process ends, so none still runs while the statics it
// uses (log, assets) are torn down; finished ones are joined whenever a new one starts.
struct WorkerThread {
  std::thread thread;
  std::shared_ptr<std::atomic<bool>> done;
};
struct WorkerThreads {
  std::mutex mutex;
  std::vector<WorkerThread> threads;
  ~WorkerThreads() {
    std::vector<WorkerThread> all;
    {
      std::lock_guard lock(mutex);
      all.swap(threads);
    }
    for (auto& t : all)
      if (t.thread.joinable()) t.thread.join();
  }
};
WorkerThreads& Threads() {
  static WorkerThreads threads;
  return threads;
}
}  // namespace

void Worker::StartThread(std::shared_ptr<Worker> worker) {
  if (!worker) return;
  WorkerThreads& all = Threads();
  std::lock_guard lock(all.mutex);
  std::erase_if(all.threads, [](WorkerThread& t) {
    if (!t.done->load()) return false;
    t.thread.join();
    return true;
  });
  auto done = std::make_shared<std::atomic<bool>>(false);
  all.threads.push_back({std::thread([w = std::move(worker), done] {
                           w->Run();
                           done->store(true);
                         }),
                         done});
}

}  // namespace Quillo
