#pragma once
// Components add behaviour to objects. Hooks, in the order they run:
//   Awake        once, when the object is first active in a loaded scene (at AddComponent when it
//                already is). Fields set before the object joins the scene are visible here.
//   OnEnable     each time the component becomes active and enabled (right after Awake the first time).
//   Start        once, at the update phase of the first frame in which it is active and enabled.
//   Update       once a frame while active and enabled; LateUpdate after every Update and sequence.
//   OnDisable    each time it stops being active and enabled; its sequences stop here.
//   OnApplicationPause(paused), OnApplicationQuit   broadcast by the app loop.
//   OnDestroy    once, at the end of the frame in which it (or its object) was destroyed, if awoken.
// Concrete components put ENGINE_COMPONENT(Type) in their class body: it makes them copyable into
// instantiated object copies and names their type.
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/core/Coroutine.h"
#include "engine/core/Weak.h"

namespace engine {

class Object;

/// Maps originals to copies while a subtree is instantiated, so references inside it follow.
class CloneMap {
 public:
  void Add(const void* original, void* copy) { map_[original] = copy; }
  /// The copy of `p` when it lies inside the copied subtree, else `p` itself.
  template <class T>
  T* Remap(T* p) const {
    auto it = map_.find(p);
    return it == map_.end() ? p : static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const void*, void*> map_;
};

class Component {
 public:
  Component() = default;
  Component(const Component& o) : enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  /// The object this component belongs to.
  Object* Owner() const { return owner_; }
  bool Enabled() const { return enabled_; }
  /// Enables or disables; OnEnable/OnDisable follow when the object is active.
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed_; }
  Weak<Component> WeakSelf() const { return {const_cast<Component*>(this), life_.Watch()}; }
  std::weak_ptr<char> LifeWatch() const { return life_.Watch(); }

  /// Runs `task` as a sequence owned by this component.
  CoroutineHandle StartCoroutine(Task task);
  void StopCoroutine(CoroutineHandle handle);
  void StopAllCoroutines();
  /// Calls `fn` after `seconds` unless cancelled or the component stops first.
  CoroutineHandle Invoke(std::function<void()> fn, float seconds, bool unscaled = false);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDestroy() {}

  /// A copy for an instantiated object; null when the type cannot be copied.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  /// Lets a copy redirect references to objects and components inside the copied subtree.
  virtual void OnCloned(const CloneMap& map) {}
  virtual const char* TypeName() const { return "Component"; }

 private:
  friend class Object;
  friend class Runtime;
  Object* owner_ = nullptr;
  LifeToken life_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledHooked_ = false;  // OnEnable ran without a matching OnDisable
  bool destroyed_ = false;
};

#define ENGINE_COMPONENT(Type)                                                             \
 public:                                                                                   \
  std::unique_ptr<::engine::Component> Clone() const override {                            \
    return std::make_unique<Type>(*this);                                                  \
  }                                                                                        \
  const char* TypeName() const override { return #Type; }                                  \
                                                                                           \
 private:

}  // namespace engine
