#pragma once
// A safe reference to a tween that may be kept across frames. It names the tween by id, so it
// turns inactive when the tween ends and never reaches a later tween that reuses the same slot.
#include <cstdint>

namespace engine {

class Tween;

class TweenHandle {
 public:
  TweenHandle() = default;

  /// The tween while it is alive, else null.
  Tween* Get() const;
  /// True while the tween runs (also while paused or waiting out its delay).
  bool IsActive() const { return Get() != nullptr; }
  /// True while the tween is alive and not paused.
  bool IsPlaying() const;
  /// Kills the tween (after jumping to its end when `complete`); nothing when it already ended.
  void Kill(bool complete = false) const;
  /// Jumps the tween to its end and ends it.
  void Complete() const;
  void Pause() const;
  void Play() const;
  explicit operator bool() const { return IsActive(); }

 private:
  friend class Tween;
  TweenHandle(Tween* tween, uint64_t id) : tween_(tween), id_(id) {}
  Tween* tween_ = nullptr;
  uint64_t id_ = 0;
};

}  // namespace engine
