#pragma once
// Timed sequences as C++20 coroutines. A sequence reads top to bottom:
//   Task Intro() { co_await WaitSeconds(1.3f); ShowPopup(); bool c = co_await closed; }
// A Task started through a component (Component::StartCoroutine) runs at once up to its first
// wait, then resumes in the coroutine phase of later frames; it stops when the component is
// disabled or destroyed. Waits: scaled or unscaled seconds, frames, a condition, a callback,
// or another Task (co_await Child()).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Task {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto c = h.promise().continuation;
        return c ? c : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : h_(h) {}
  Task(Task&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Task& operator=(Task&& o) noexcept {
    if (this != &o) { Reset(); h_ = o.h_; o.h_ = {}; }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Reset(); }

  bool Done() const { return !h_ || h_.done(); }
  Handle RawHandle() const { return h_; }

  // Awaiting a Task from another coroutine runs it as a nested step.
  bool await_ready() const noexcept { return Done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
    h_.promise().continuation = parent;
    return h_;
  }
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

/// Identifies one running sequence; 0 is none.
struct CoroutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

namespace detail {
/// Parks the innermost coroutine of the running sequence until `ready` returns true.
void Park(std::coroutine_handle<> h, std::function<bool()> ready);

struct ConditionAwaiter {
  std::function<bool()> ready;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) { Park(h, std::move(ready)); }
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits `seconds` of scaled game time (at least until the next frame).
detail::ConditionAwaiter WaitSeconds(float seconds);
/// Waits `seconds` of real time, ignoring the time scale.
detail::ConditionAwaiter WaitSecondsRealtime(float seconds);
/// Waits `frames` frames (1 = the next frame).
detail::ConditionAwaiter WaitFrames(int frames = 1);
/// Waits until `condition` is true (checked once a frame).
detail::ConditionAwaiter WaitUntil(std::function<bool()> condition);
/// Waits while `condition` is true.
detail::ConditionAwaiter WaitWhile(std::function<bool()> condition);

/// Waits until a callback fires; `start` receives the function to call with the result.
///   bool cancelled = co_await WaitCallback<bool>([&](auto done) { popup.Show(..., done); });
template <class T>
struct CallbackAwaiter {
  struct State {
    bool done = false;
    std::optional<T> value;
  };
  std::function<void(std::function<void(T)>)> start;
  std::shared_ptr<State> state = std::make_shared<State>();
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<> h) {
    auto s = state;
    start([s](T v) {
      if (s->done) return;
      s->value = std::move(v);
      s->done = true;
    });
    if (s->done) return false;  // resolved synchronously: continue at once
    detail::Park(h, [s] { return s->done; });
    return true;
  }
  T await_resume() { return std::move(*state->value); }
};
template <class T>
CallbackAwaiter<T> WaitCallback(std::function<void(std::function<void(T)>)> start) {
  return CallbackAwaiter<T>{std::move(start)};
}

/// The scheduler of all running sequences.
namespace Coroutines {
/// Runs `task` now up to its first wait; it belongs to `ownerKey` and dies with `owner`.
CoroutineHandle Start(Task task, std::weak_ptr<char> owner = {}, const void* ownerKey = nullptr);
void Stop(CoroutineHandle handle);
/// Stops every sequence started for `ownerKey`.
void StopAll(const void* ownerKey);
bool IsRunning(CoroutineHandle handle);
/// Calls `fn` after `seconds` (scaled, or real time when `unscaled`); cancellable through Stop.
CoroutineHandle Delay(float seconds, std::function<void()> fn, std::weak_ptr<char> owner = {},
                      const void* ownerKey = nullptr, bool unscaled = false);
/// Resumes every sequence whose wait is over; once a frame.
void Tick();
/// Number of running sequences.
size_t Count();
/// Stops everything (tests, shutdown).
void Clear();
}  // namespace Coroutines

}  // namespace engine
