#pragma once
// Singleton for service wrappers: a missing instance is an error, and a duplicate removes only
// itself (its object and the object's other components stay).
#include <string>

#include "engine/core/Object.h"
#include "game/framework/SingletonComponent.h"

namespace Vesk {

template <class T>
class ServiceSingleton : public engine::Component {
 public:
  /// The stored instance; else the first T in the loaded scenes (then stored); else null, logged
  /// as the error "<Type> is nothing".
  static T* Instance() {
    if (T* t = slot_.Get()) return t;
    if (T* found = engine::SceneManager::FindObjectOfType<T>()) {
      slot_.Set(found);
      return found;
    }
    engine::Log::Error(std::string(detail::TypeNameOf<T>()) + " is nothing");
    return nullptr;
  }

 protected:
  /// Stores this component when none is stored; a different stored one removes this component.
  bool CheckInstance() {
    T* self = static_cast<T*>(this);
    T* current = slot_.Get();
    if (!current) {
      slot_.Set(self);
      return true;
    }
    if (current == self) return true;
    Owner()->DestroyComponent(this);
    return false;
  }
  /// Runs CheckInstance; overrides call this base first.
  void Awake() override { CheckInstance(); }
  void OnDestroy() override {
    if (slot_.Get() == static_cast<T*>(this)) slot_.Clear();
  }

 private:
  static inline detail::InstanceSlot<T> slot_;
};

}  // namespace Vesk
