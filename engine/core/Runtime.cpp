/*
 * Drives the frame: hooks by phase, component passes over the scenes, then the deferred destroys.
 * Hook lists, destroy queues and a reusable buffer live in one function-local static without
 * locking, so calls belong on one thread. Each component pass works on a snapshot of the active
 * tree. Destroys queue weak handles that FlushDestroyed drains after the last phase, so a callback
 * may destroy its own object while the snapshot is still being walked.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct Hook {
  int id;
  std::function<void()> fn;
};
struct State {
  std::vector<Hook> hooks[int(FramePhase::Count)];
  // Starts at 1, so 0 is not handed out first and can mean no hook to a caller.
  int nextHook = 1;
  std::vector<Weak<Object>> destroyObjects;
  std::vector<Weak<Component>> destroyComponents;
  std::vector<Component*> scratch;
};
State& S() {
  static State s;
  return s;
}

void RunHooks(FramePhase phase) {
  // Since the copy is what runs, a hook added now waits for the next run of the phase, and one
  // removed now still runs this time.
  auto hooks = S().hooks[int(phase)];  // hooks may add hooks
  for (auto& h : hooks) h.fn();
}

void Collect(Object* o, std::vector<Component*>& out) {
  // An inactive or destroyed object cuts off its whole subtree. Otherwise its components come
  // before those of its children.
  if (!o->ActiveInHierarchy() || o->IsDestroyed()) return;
  for (size_t i = 0; i < o->ComponentCount(); ++i) out.push_back(o->ComponentAt(i));
  for (size_t i = 0; i < o->ChildCount(); ++i) Collect(o->Child(i), out);
}

// Components are gathered first so hooks may change the tree; destroys are deferred, so the
// gathered pointers stay valid for the whole frame.
void ForEachActive(const std::function<void(Component*)>& fn) {
  auto& list = S().scratch;
  list.clear();
  for (Scene* s : SceneManager::Scenes()) Collect(s->Root(), list);
  // Taking the list out of the shared buffer lets a callback start another pass, such as
  // BroadcastPause, without disturbing this one. The swap at the end hands the capacity back for
  // reuse.
  std::vector<Component*> local;
  local.swap(list);
  // The state is tested again per component because an earlier callback may have disabled or
  // destroyed it.
  for (Component* c : local)
    if (c->IsActiveAndEnabled() && !c->Owner()->IsDestroyed()) fn(c);
  local.swap(list);
}
}  // namespace

void Runtime::Tick(float dt) {
  Time::BeginFrame(dt);
  SceneManager::ProcessLoads();
  RunHooks(FramePhase::BeforeUpdate);
  ForEachActive([](Component* c) {
    // Start runs once, just before the first Update; if it disables the component, that Update is
    // skipped.
    if (!c->started_) {
      c->started_ = true;
      c->Start();
      if (!c->IsActiveAndEnabled()) return;
    }
    c->Update();
  });
  Coroutines::Tick();
  RunHooks(FramePhase::AfterUpdate);
  ForEachActive([](Component* c) {
    // A component that became active after the Update pass hasn't started, so its LateUpdate waits
    // until a later frame has run Start.
    if (c->started_) c->LateUpdate();
  });
  RunHooks(FramePhase::Layout);
  RunHooks(FramePhase::Render);
  // These hooks run before the flush, so objects destroyed during the frame still exist for them.
  RunHooks(FramePhase::EndOfFrame);
  FlushDestroyed();
}

int Runtime::AddHook(FramePhase phase, std::function<void()> fn) {
  // Ids are shared by all phases, so RemoveHook needs no phase; an unknown id does nothing.
  int id = S().nextHook++;
  S().hooks[int(phase)].push_back({id, std::move(fn)});
  return id;
}

void Runtime::RemoveHook(int id) {
  for (auto& list : S().hooks) std::erase_if(list, [id](const Hook& h) { return h.id == id; });
}

void Runtime::ClearHooks() {
  for (auto& list : S().hooks) list.clear();
}

void Runtime::BroadcastPause(bool paused) {
  // There is no check of started_, so this can reach a component before its Start.
  ForEachActive([paused](Component* c) { c->OnApplicationPause(paused); });
}

void Runtime::BroadcastQuit() {
  ForEachActive([](Component* c) { c->OnApplicationQuit(); });
}

// A weak handle is queued because the object may be freed before the flush, for instance along
// with its parent.
void Runtime::QueueDestroy(Object* o) { S().destroyObjects.push_back(o->WeakSelf()); }

void Runtime::QueueDestroy(Component* c) {
  c->destroyed_ = true;  // found by no lookup from now on
  S().destroyComponents.push_back(c->WeakSelf());
}

void Runtime::RunDestroyHooks(Object* o) {
  // Descendants finish before their ancestors, so a child's OnDestroy can still use its parent.
  for (size_t i = 0; i < o->ChildCount(); ++i) RunDestroyHooks(o->Child(i));
  for (size_t i = 0; i < o->ComponentCount(); ++i) {
    Component* c = o->ComponentAt(i);
    if (c->enabledHooked_) {
      c->enabledHooked_ = false;
      Coroutines::StopAll(c);
      c->OnDisable();
    }
    Coroutines::StopAll(c);
    if (c->awoken_ && !c->destroyed_) {
      c->destroyed_ = true;
      c->OnDestroy();
    }
  }
}

void Runtime::FlushDestroyed() {
  auto& s = S();
  // Destroy hooks may destroy more; loop until nothing is left.
  for (int guard = 0; guard < 16 && (!s.destroyComponents.empty() || !s.destroyObjects.empty()); ++guard) {
    // The queue is moved out so callbacks can queue more without disturbing this loop. New entries
    // go to the next round; after 16 rounds the rest waits for the next flush.
    auto comps = std::move(s.destroyComponents);
    s.destroyComponents.clear();
    for (auto& w : comps) {
      Component* c = w.Get();
      if (!c) continue;
      Object* o = c->Owner();
      if (c->enabledHooked_) {
        c->enabledHooked_ = false;
        Coroutines::StopAll(c);
        c->OnDisable();
      }
      Coroutines::StopAll(c);
      // destroyed_ was already set when the component was queued, so awoken_ alone decides: a
      // component that never ran Awake gets no OnDestroy.
      if (c->awoken_) c->OnDestroy();
      c->life_.Kill();
      auto& v = o->components_;
      std::erase_if(v, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    auto objs = std::move(s.destroyObjects);
    s.destroyObjects.clear();
    for (auto& w : objs) {
      Object* o = w.Get();
      // Skips objects already freed with an ancestor from the same batch, and those detached since
      // they were queued.
      if (!o || !o->Parent()) continue;
      RunDestroyHooks(o);
      // Cleared before SetParent so that its RefreshActive sees no change and doesn't run disable
      // hooks again.
      o->activeInHierarchy_ = false;
      std::unique_ptr<Object> owned = o->SetParent(nullptr);
      owned.reset();
    }
  }
  SceneManager::FlushUnloaded();
}

}  // namespace engine
