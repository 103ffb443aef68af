#pragma once
// Scene singletons reached through a static Instance(). Two variants share one implementation:
// the framework's (Vesk) warns when no instance can be found and carries an `isInitialized` flag;
// the puzzle's (Quillo) stays silent. Both refuse a second instance at creation.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Weak.h"

namespace Vesk::detail {

/// The unqualified name of T ("PopupManager" for Vesk::PopupManager), read from the compiler.
template <class T>
std::string_view TypeNameOf() {
  std::string_view f = __PRETTY_FUNCTION__;
  const size_t start = f.find("T = ");
  if (start == std::string_view::npos) return "?";
  f.remove_prefix(start + 4);
  f = f.substr(0, f.find_first_of(";]"));
  // Strip namespaces, but not inside template arguments.
  const size_t angle = f.find('<');
  const size_t colons = f.substr(0, angle).rfind("::");
  if (colons != std::string_view::npos) f.remove_prefix(colons + 2);
  return f;
}

/// A stored instance that turns null when its component is destroyed.
template <class T>
class InstanceSlot {
 public:
  T* Get() const { return ref_.Get(); }
  void Set(T* t) { ref_ = t ? engine::Weak<T>(t, t->LifeWatch()) : engine::Weak<T>(); }
  void Clear() { ref_ = {}; }

 private:
  engine::Weak<T> ref_;
};

/// Shared body of both SingletonComponent variants; `kWarnWhenMissing` picks the Vesk behaviour.
template <class T, bool kWarnWhenMissing>
class SingletonComponentBase : public engine::Component {
 public:
  /// The stored instance; else the first T in the loaded scenes (then stored); else null.
  static T* Instance() {
    if (T* t = slot_.Get()) return t;
    if (T* found = engine::SceneManager::FindObjectOfType<T>()) {
      slot_.Set(found);
      return found;
    }
    if constexpr (kWarnWhenMissing)
      engine::Log::Warning("[SingletonComponent] Returning null instance for component of type " +
                           std::string(TypeNameOf<T>()) + ".");
    return nullptr;
  }
  /// True when Instance() finds one.
  static bool Exists() { return Instance() != nullptr; }

 protected:
  /// Stores this component as the instance; false (with a warning) when another one is stored.
  bool SetInstance() {
    T* self = static_cast<T*>(this);
    T* current = slot_.Get();
    if (current && current != self) {
      engine::Log::Warning("[SingletonComponent] Instance already set for type " +
                           std::string(TypeNameOf<T>()));
      return false;
    }
    slot_.Set(self);
    return true;
  }
  /// Registers the instance; overrides call this base first.
  void Awake() override { SetInstance(); }
  void OnDestroy() override {
    if (slot_.Get() == static_cast<T*>(this)) slot_.Clear();
  }

 private:
  static inline InstanceSlot<T> slot_;
};

}  // namespace Vesk::detail

namespace Vesk {

/// Framework singleton: warns when Instance() finds nothing.
template <class T>
class SingletonComponent : public detail::SingletonComponentBase<T, true> {
 public:
  /// Set by the manager once its own set-up has run.
  bool isInitialized = false;
};

}  // namespace Vesk

namespace Quillo {

/// Puzzle singleton: Instance() returns null silently when there is none.
template <class T>
class SingletonComponent : public Vesk::detail::SingletonComponentBase<T, false> {};

}  // namespace Quillo
