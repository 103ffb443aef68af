#pragma once
// The pool and clock behind Tweens (use Tweens.h; this header is for the anim module itself).
// Tween objects are pooled and never freed while the program runs, which keeps handles safe and
// steady-state ticking free of allocations. Dead tweens are recycled at the end of a tick, never
// while a tween callback is running.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/TweenValue.h"

namespace engine {

class Tween;
class Sequence;

class TweenManager {
 public:
  /// The one manager.
  static TweenManager& Get();

  /// A tween on a raw target through plain function accessors.
  Tween& NewRaw(void* target, const void* key, const std::weak_ptr<char>& link,
                TweenValueType type, TweenRawGetter get, TweenRawSetter set, TweenValue end,
                float duration, TweenEndMapper mapEnd = nullptr);
  /// Tweens through std::function accessors.
  Tween& NewFunc(std::function<float()> get, std::function<void(float)> set, float end,
                 float duration, const std::weak_ptr<char>& link, const void* key);
  Tween& NewFunc(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                 float duration, const std::weak_ptr<char>& link, const void* key);
  Tween& NewFunc(std::function<Color()> get, std::function<void(Color)> set, Color end,
                 float duration, const std::weak_ptr<char>& link, const void* key);
  /// A punch: oscillates by `punch` around the start value and returns to it.
  Tween& NewPunch(void* target, const void* key, const std::weak_ptr<char>& link,
                  TweenValueType type, TweenRawGetter get, TweenRawSetter set, TweenValue punch,
                  float duration, int vibrato, float elasticity);
  /// A shake: jitters around the start value (1 or 2 dimensions) and returns to it.
  Tween& NewShake(void* target, const void* key, const std::weak_ptr<char>& link,
                  TweenValueType type, TweenRawGetter get, TweenRawSetter set,
                  TweenValue strength, int dims, float duration, int vibrato, float randomness,
                  bool fadeOut);
  /// An empty sequence.
  Sequence& NewSequence();
  /// An already ended tween for bad input: logs `why`; settings on it do nothing.
  Tween& Dead(std::string_view why);

  void Tick(float scaledDt, float unscaledDt);
  int Kill(const void* key, bool complete);
  int KillById(std::string_view id, bool complete);
  bool IsTweening(const void* key) const;
  int Count() const;
  void Clear();

  /// A started, unfinished tween other than `except` that writes `target` through `set` and
  /// returns to its start (Tween::ReturnsToStart); null when there is none or `set` is null.
  const Tween* RunningReturner(const void* target, TweenRawSetter set, const Tween* except) const;
  /// Puts an ended tween (and what it drives) back into its pool.
  void Recycle(Tween* tween);
  void EnterCallback() { ++busy_; }
  void LeaveCallback();

 private:
  TweenManager() = default;
  Tween& Acquire();
  void Activate(Tween* t);
  void Compact();
  static float CleanDuration(float d);

  std::vector<std::unique_ptr<Tween>> tweens_;       // every value tween ever made
  std::vector<std::unique_ptr<Sequence>> sequences_;  // every sequence ever made
  std::vector<Tween*> freeTweens_;
  std::vector<Sequence*> freeSequences_;
  std::vector<Tween*> active_;  // top-level tweens, plus those adopted since the last compaction
  uint64_t nextSerial_ = 0;
  int busy_ = 0;
  bool ticking_ = false;
  bool compactPending_ = false;
};

}  // namespace engine
