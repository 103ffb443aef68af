#pragma once
// A reference to a component or object that turns null when its target is destroyed, and follows
// the copy when the subtree holding both is instantiated. Assign a raw pointer; read it like one.
#include <memory>

#include "engine/core/Component.h"

namespace engine {

template <class T>
class UiRef {
 public:
  UiRef() = default;
  UiRef(T* p) { *this = p; }  // NOLINT: implicit on purpose, fields are assigned raw pointers
  UiRef& operator=(T* p) {
    p_ = p;
    token_ = p ? p->LifeWatch() : std::weak_ptr<char>{};
    return *this;
  }
  /// The target, or null when it was never set or was destroyed.
  T* Get() const { return token_.expired() ? nullptr : p_; }
  operator T*() const { return Get(); }  // NOLINT
  T* operator->() const { return Get(); }
  /// Points the copy of an instantiated subtree at the copied target.
  void Remap(const CloneMap& map) {
    if (T* p = Get()) *this = map.Remap(p);
  }

 private:
  T* p_ = nullptr;
  std::weak_ptr<char> token_;
};

}  // namespace engine
