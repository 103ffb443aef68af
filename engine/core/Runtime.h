#pragma once
// One frame, in this order:
//   1. clocks advance (Time::BeginFrame)          5. AfterUpdate hooks (tweens)
//   2. BeforeUpdate hooks (main-thread queue,    6. LateUpdate of every component
//      input, scene loads)                        7. Layout hooks (UI layout pass)
//   3. Start/Update of every active component     8. Render hooks
//   4. timed sequences (Coroutines::Tick)         9. deferred destroys and unloads
#include <functional>

namespace engine {

enum class FramePhase { BeforeUpdate = 0, AfterUpdate, Layout, Render, EndOfFrame, Count };

class Object;
class Component;

class Runtime {
 public:
  /// Runs one frame of `dt` real seconds.
  static void Tick(float dt);
  /// Adds a system callback to a phase; returns an id for RemoveHook.
  static int AddHook(FramePhase phase, std::function<void()> fn);
  static void RemoveHook(int id);
  /// Calls OnApplicationPause(paused) on every active component.
  static void BroadcastPause(bool paused);
  /// Calls OnApplicationQuit on every active component.
  static void BroadcastQuit();
  /// Queues a destroy for the end of the frame.
  static void QueueDestroy(Object* object);
  static void QueueDestroy(Component* component);
  /// Runs the deferred destroys now.
  static void FlushDestroyed();
  /// Drops every hook (tests).
  static void ClearHooks();

 private:
  static void RunDestroyHooks(Object* object);
};

}  // namespace engine
