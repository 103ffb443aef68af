#pragma once
// Scene singleton whose duplicates remove their whole object: the first instance stays, a later
// one destroys the object it sits on (CheckInstance, run from Awake).
#include <string>

#include "engine/core/Object.h"
#include "game/framework/SingletonComponent.h"

namespace Vesk {

template <class T>
class SingletonBehaviour : public engine::Component {
 public:
  /// The stored instance; else the first T in the loaded scenes (then stored); else null, logged
  /// as "<Type> is nothing".
  static T* Instance() {
    if (T* t = slot_.Get()) return t;
    if (T* found = engine::SceneManager::FindObjectOfType<T>()) {
      slot_.Set(found);
      return found;
    }
    engine::Log::Info(std::string(detail::TypeNameOf<T>()) + " is nothing");
    return nullptr;
  }
  /// As Instance(), but silent when there is none (for polling readers).
  static T* TryInstance() {
    if (T* t = slot_.Get()) return t;
    if (T* found = engine::SceneManager::FindObjectOfType<T>()) slot_.Set(found);
    return slot_.Get();
  }

 protected:
  /// Stores this component when none is stored; a different stored one destroys this object.
  bool CheckInstance() {
    T* self = static_cast<T*>(this);
    T* current = slot_.Get();
    if (!current) {
      slot_.Set(self);
      return true;
    }
    if (current == self) return true;
    engine::Object::Destroy(Owner());
    return false;
  }
  /// Runs CheckInstance; overrides call this base first and stop when it destroyed the object.
  void Awake() override { CheckInstance(); }
  void OnDestroy() override {
    if (slot_.Get() == static_cast<T*>(this)) slot_.Clear();
  }
  /// True when this component is the stored instance (false for a duplicate being removed).
  bool IsInstance() const { return slot_.Get() == static_cast<const T*>(this); }

 private:
  static inline detail::InstanceSlot<T> slot_;
};

}  // namespace Vesk
