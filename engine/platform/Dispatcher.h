#pragma once
// The main-thread dispatcher: any thread queues actions, the app loop runs them on the main
// thread once a frame. Worker results (web requests, service callbacks) come back this way.
#include <chrono>
#include <cstddef>
#include <functional>

namespace engine::Dispatcher {

/// Queues `action` to run on the main thread at the next RunPending; safe from any thread.
void Post(std::function<void()> action);
/// Runs, in order, the actions queued before this call; actions they post wait for the next call.
/// An action that throws is logged and the rest still run. Returns how many ran.
size_t RunPending();
/// Blocks until an action is queued or `timeout` passes; true when one is queued.
bool WaitForWork(std::chrono::milliseconds timeout);
/// Actions queued and not yet run.
size_t PendingCount();
/// Drops every queued action without running it (tests, shutdown).
void Clear();

}  // namespace engine::Dispatcher
