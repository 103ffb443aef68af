#pragma once
// Base of background jobs: Run() on its own thread calls Begin() once, then DoWork() until the job
// asks to stop, then marks itself stopped. The flags are guarded by the worker's own lock so the
// main thread can poll them once a frame.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace Quillo {

class Worker {
 public:
  virtual ~Worker() = default;

  /// Called on the worker thread right after the job has stopped (may be unset).
  std::function<void()> OnStopped;

  /// True once the job has asked to stop (read under the stop lock).
  bool Stopping() const;
  /// True once Run() has finished its work; results may then be read from any thread.
  bool Stopped() const;
  /// The job's progress from 0 to 1 (read under the progress lock).
  float Progress() const;
  /// Sets the job's progress (under the progress lock).
  void SetProgress(float value);

  /// Asks the job to stop after the current DoWork() step.
  void Stop();
  /// The thread body: Begin(), DoWork() until Stopping(), then SetStopped().
  void Run();
  /// Blocks the caller until Stopped() or `timeout` has passed; returns Stopped().
  bool WaitStopped(std::chrono::milliseconds timeout) const;

  /// Runs `worker->Run()` on a new detached thread that keeps the worker alive until it returns.
  static void StartThread(std::shared_ptr<Worker> worker);

 protected:
  /// Prepares the job on the worker thread.
  virtual void Begin() {}
  /// One step of the job; a job that is done calls Stop().
  virtual void DoWork() = 0;
  /// Marks the job stopped under the stop lock, wakes waiters and calls OnStopped.
  void SetStopped();

 private:
  mutable std::mutex stopLock;
  mutable std::mutex progressLock;
  bool stopping = false;
  bool stopped = false;
  float progress = 0;
  mutable std::condition_variable stoppedChanged_;
};

}  // namespace Quillo
