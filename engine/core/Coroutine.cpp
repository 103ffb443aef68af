/*
 * Runs coroutines cooperatively as a list of roots. Start runs a sequence at once up to its first
 * wait, where Park stores the handle to resume and the condition for it; Tick then tests those
 * conditions and resumes the roots that are ready. The list, the stack of running roots and the
 * tick depth live in one unsynchronised Scheduler, so calls belong on one thread.
 */
#include "engine/core/Coroutine.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Task::promise_type::unhandled_exception() {
  // Rethrowing gives access to the exception's text; both handlers swallow it, so it doesn't
  // escape through the resume call.
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error(std::string("[Coroutine] Uncaught exception: ") + e.what());
  } catch (...) {
    Log::Error("[Coroutine] Uncaught exception");
  }
}

namespace {
struct Root {
  uint64_t id;
  Task task;
  std::weak_ptr<char> owner;
  // Tells a sequence started without an owner from one whose owner has died, since both show an
  // expired weak_ptr.
  bool owned;
  const void* key;
  std::coroutine_handle<> resume;
  std::function<bool()> ready;
  bool running = false;
  bool stopped = false;
};

struct Scheduler {
  // Held by pointer so a Root keeps its address when a step starts another sequence and the vector
  // grows.
  std::vector<std::unique_ptr<Root>> roots;
  // A stack because a step may call Start, which runs a nested step; Park belongs to the
  // innermost.
  std::vector<Root*> runningStack;
  uint64_t nextId = 1;
  int tickDepth = 0;
};
Scheduler& S() {
  static Scheduler s;
  return s;
}

// Runs one step of a sequence: resumes its parked coroutine until it parks again or ends.
void Step(Root& r, std::coroutine_handle<> h) {
  auto& s = S();
  r.running = true;
  // Emptied so that, after the resume, a set handle proves the coroutine parked again.
  r.resume = {};
  r.ready = nullptr;
  s.runningStack.push_back(&r);
  h.resume();
  s.runningStack.pop_back();
  r.running = false;
  if (r.task.Done()) {
    r.stopped = true;
  } else if (!r.resume && !r.stopped) {
    Log::Error("[Coroutine] A sequence waited on something the scheduler cannot resume; stopped");
    r.stopped = true;
  }
}

void Compact() {
  auto& s = S();
  // Tick walks the list by index, so erasing waits until the outermost tick ends.
  if (s.tickDepth > 0) return;
  std::erase_if(s.roots, [](const std::unique_ptr<Root>& r) { return r->stopped && !r->running; });
}

Root* Find(uint64_t id) {
  for (auto& r : S().roots)
    if (r->id == id) return r.get();
  return nullptr;
}
}  // namespace

void detail::Park(std::coroutine_handle<> h, std::function<bool()> ready) {
  auto& s = S();
  if (s.runningStack.empty()) {
    Log::Error("[Coroutine] A wait outside a running sequence is ignored");
    return;
  }
  Root* r = s.runningStack.back();
  r->resume = h;
  r->ready = std::move(ready);
}

detail::ConditionAwaiter WaitSeconds(float seconds) {
  double end = Time::Elapsed() + seconds;
  int64_t frame = Time::FrameCount();
  // The frame test makes even a wait of 0 last until a later frame; 1e-9 absorbs floating-point
  // rounding.
  return {[end, frame] { return Time::FrameCount() > frame && Time::Elapsed() + 1e-9 >= end; }};
}

detail::ConditionAwaiter WaitSecondsRealtime(float seconds) {
  double end = Time::UnscaledElapsed() + seconds;
  int64_t frame = Time::FrameCount();
  return {[end, frame] { return Time::FrameCount() > frame && Time::UnscaledElapsed() + 1e-9 >= end; }};
}

detail::ConditionAwaiter WaitFrames(int frames) {
  int64_t target = Time::FrameCount() + (frames < 1 ? 1 : frames);
  return {[target] { return Time::FrameCount() >= target; }};
}

detail::ConditionAwaiter WaitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

detail::ConditionAwaiter WaitWhile(std::function<bool()> condition) {
  return {[c = std::move(condition)] { return !c(); }};
}

namespace Coroutines {

CoroutineHandle Start(Task task, std::weak_ptr<char> owner, const void* ownerKey) {
  if (task.Done()) return {};
  auto& s = S();
  bool owned = !owner.expired();
  auto root = std::make_unique<Root>(Root{s.nextId++, std::move(task), std::move(owner), owned, ownerKey, {}, {}});
  Root* r = root.get();
  s.roots.push_back(std::move(root));
  Step(*r, r->task.RawHandle());
  CoroutineHandle h{r->id};
  if (r->stopped) {
    Compact();
    return {};
  }
  return h;
}

void Stop(CoroutineHandle handle) {
  if (Root* r = Find(handle.id)) {
    r->stopped = true;
    // A coroutine can't be destroyed from within its own step, so a running one is only marked and
    // its frame goes once the step has returned.
    if (!r->running) {
      r->task = Task();  // destroys the frames now, so captured resources go at once
      Compact();
    }
  }
}

void StopAll(const void* key) {
  // Sequences started without a key store null, so a null key would stop all of those.
  if (!key) return;
  for (auto& r : S().roots)
    if (r->key == key && !r->stopped) {
      r->stopped = true;
      if (!r->running) r->task = Task();
    }
  Compact();
}

bool IsRunning(CoroutineHandle handle) {
  Root* r = Find(handle.id);
  return r && !r->stopped;
}

namespace {
Task DelayTask(float seconds, bool unscaled, std::function<void()> fn) {
  if (unscaled)
    co_await WaitSecondsRealtime(seconds);
  else
    co_await WaitSeconds(seconds);
  fn();
}
}  // namespace

CoroutineHandle Delay(float seconds, std::function<void()> fn, std::weak_ptr<char> owner, const void* key,
                      bool unscaled) {
  return Start(DelayTask(seconds, unscaled, std::move(fn)), std::move(owner), key);
}

void Tick() {
  auto& s = S();
  s.tickDepth++;
  // Fixed up front, so sequences started during this pass, which have already run their first
  // step, wait for the next one.
  size_t n = s.roots.size();
  for (size_t i = 0; i < n; ++i) {
    Root* r = s.roots[i].get();
    if (r->stopped || r->running) continue;
    if (r->owned && r->owner.expired()) {
      r->stopped = true;
      r->task = Task();
      continue;
    }
    if (!r->ready || !r->ready()) continue;
    Step(*r, r->resume);
    if (r->stopped) r->task = Task();
  }
  s.tickDepth--;
  Compact();
}

size_t Count() {
  size_t n = 0;
  // Stopped roots may linger until the current tick ends, so they are left out.
  for (auto& r : S().roots)
    if (!r->stopped) ++n;
  return n;
}

void Clear() {
  auto& s = S();
  for (auto& r : s.roots) {
    r->stopped = true;
    if (!r->running) r->task = Task();
  }
  Compact();
}

}  // namespace Coroutines
}  // namespace engine
