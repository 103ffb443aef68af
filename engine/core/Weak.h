#pragma once
// Liveness tokens and weak references: a Weak<T> turns null when its target is destroyed,
// so timers, tweens and callbacks never touch a dangling pointer.
#include <memory>

namespace engine {

/// Owned by anything that others may refer to weakly; reset on destruction.
class LifeToken {
 public:
  LifeToken() : token_(std::make_shared<char>(0)) {}
  LifeToken(const LifeToken&) : LifeToken() {}  // a copy is a new life
  LifeToken& operator=(const LifeToken&) { return *this; }
  std::weak_ptr<char> Watch() const { return token_; }
  void Kill() { token_.reset(); }

 private:
  std::shared_ptr<char> token_;
};

template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* p, std::weak_ptr<char> token) : p_(p), token_(std::move(token)) {}
  /// The target, or null when it was destroyed.
  T* Get() const { return token_.expired() ? nullptr : p_; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool Expired() const { return token_.expired(); }
  const std::weak_ptr<char>& Token() const { return token_; }

 private:
  T* p_ = nullptr;
  std::weak_ptr<char> token_;
};

}  // namespace engine
