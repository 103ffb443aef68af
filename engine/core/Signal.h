#pragma once
// Multicast callback lists. Subscribing and unsubscribing during dispatch is safe: a callback
// removed during dispatch is not called afterwards, one added during dispatch waits for the next.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct SignalCoreBase {
  virtual ~SignalCoreBase() = default;
  virtual void Disconnect(uint64_t id) = 0;
};
}  // namespace detail

/// Handle of one subscription; disconnecting twice or after the signal died is harmless.
class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<detail::SignalCoreBase> core, uint64_t id) : core_(std::move(core)), id_(id) {}
  void Disconnect() {
    if (auto c = core_.lock()) c->Disconnect(id_);
    core_.reset();
  }
  bool Connected() const { return !core_.expired() && id_ != 0; }
  uint64_t Id() const { return id_; }

 private:
  std::weak_ptr<detail::SignalCoreBase> core_;
  uint64_t id_ = 0;
};

/// Disconnects on destruction; for members of objects that subscribe to longer-lived signals.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection c) : c_(std::move(c)) {}
  ScopedConnection(ScopedConnection&& o) noexcept : c_(std::move(o.c_)) { o.c_ = {}; }
  ScopedConnection& operator=(ScopedConnection&& o) noexcept {
    if (this != &o) { c_.Disconnect(); c_ = std::move(o.c_); o.c_ = {}; }
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ~ScopedConnection() { c_.Disconnect(); }
  void Disconnect() { c_.Disconnect(); }

 private:
  Connection c_;
};

template <class... Args>
class Signal {
 public:
  using Fn = std::function<void(Args...)>;

  Signal() : core_(std::make_shared<Core>()) {}
  Signal(const Signal&) : Signal() {}  // copies of owners start without subscribers
  Signal& operator=(const Signal&) { return *this; }

  /// Subscribes `fn`; returns the handle to unsubscribe with.
  Connection Connect(Fn fn) { return Add(std::move(fn), {}, false); }
  /// Subscribes `fn` for as long as `owner` lives (a LifeToken watch).
  Connection Connect(std::weak_ptr<char> owner, Fn fn) { return Add(std::move(fn), std::move(owner), true); }
  void Disconnect(const Connection& c) { core_->Disconnect(c.Id()); }
  void DisconnectAll() {
    for (auto& s : core_->slots) s->alive = false;
    core_->Compact();
  }
  /// Calls every live subscriber in subscription order.
  void Emit(Args... args) const {
    auto core = core_;  // keeps the list alive if the owner dies during dispatch
    core->depth++;
    size_t n = core->slots.size();
    for (size_t i = 0; i < n; ++i) {
      std::shared_ptr<Slot> s = core->slots[i];
      if (!s->alive) continue;
      if (s->owned && s->owner.expired()) { s->alive = false; continue; }
      s->fn(args...);
    }
    core->depth--;
    core->Compact();
  }
  void operator()(Args... args) const { Emit(args...); }
  /// Number of live subscribers.
  size_t Count() const {
    size_t n = 0;
    for (auto& s : core_->slots)
      if (s->alive && !(s->owned && s->owner.expired())) ++n;
    return n;
  }
  bool Empty() const { return Count() == 0; }

 private:
  struct Slot {
    uint64_t id;
    Fn fn;
    std::weak_ptr<char> owner;
    bool owned;
    bool alive = true;
  };
  struct Core : detail::SignalCoreBase {
    std::vector<std::shared_ptr<Slot>> slots;
    uint64_t nextId = 1;
    int depth = 0;
    void Disconnect(uint64_t id) override {
      for (auto& s : slots)
        if (s->id == id) s->alive = false;
      Compact();
    }
    void Compact() {
      if (depth > 0) return;
      std::erase_if(slots, [](const std::shared_ptr<Slot>& s) { return !s->alive; });
    }
  };

  Connection Add(Fn fn, std::weak_ptr<char> owner, bool owned) {
    auto s = std::make_shared<Slot>(Slot{core_->nextId++, std::move(fn), std::move(owner), owned});
    core_->slots.push_back(s);
    return Connection(std::weak_ptr<detail::SignalCoreBase>(core_), s->id);
  }

  std::shared_ptr<Core> core_;
};

}  // namespace engine
