#pragma once
// One tween: drives a value (float, Vec2 or Color) from a start to an end over a duration, through
// a getter/setter pair, optionally bound to a target's lifetime. A tween whose target died ends
// silently: it never touches the target again and calls none of its callbacks.
//
// Timing: the delay runs first; then the start value is read (unless From gave one) and OnStart
// fires; each loop lasts Duration() seconds and ends with OnStepComplete; the last loop ends with
// OnComplete, then OnKill. Create tweens through Tweens (Tweens.h); the returned reference is for
// chaining settings right away (the object is recycled after the tween ends): keep a Handle().
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Ease.h"
#include "engine/anim/TweenHandle.h"
#include "engine/anim/TweenValue.h"

namespace engine {

class Sequence;
class TweenManager;

/// How a tween with several loops plays each next loop.
enum class LoopType {
  Restart,      ///< from the start again
  Yoyo,         ///< back and forth: odd loops run from the end to the start
  Incremental,  ///< each loop continues from where the last one ended, by the same change
};

class Tween {
 public:
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;
  virtual ~Tween();

  // --- settings (chainable; give them before the tween starts) ---
  /// Shapes progress with a built-in ease (default OutQuad; Linear for punches, shakes, sequences).
  Tween& SetEase(Ease ease);
  /// Shapes progress with a custom curve sampled over 0..1 (an empty curve means Linear).
  Tween& SetEase(const AnimationCurve& curve);
  /// Waits `seconds` before starting (not repeated by loops).
  Tween& SetDelay(float seconds);
  /// Plays `loops` times (-1: without end) in the given way.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// True: advances with real time, ignoring the time scale.
  Tween& SetUpdate(bool unscaled);
  /// Swaps the ends: animates from the given end value to the current value, applying it now.
  Tween& From();
  /// Starts from `start` instead of the value read at the start; applied now when `applyNow`.
  Tween& From(float start, bool applyNow = true);
  Tween& From(Vec2 start, bool applyNow = true);
  Tween& From(Color start, bool applyNow = true);
  /// Treats the end value as an offset from the start value.
  Tween& SetRelative(bool relative = true);
  /// Called once, when the delay is over and the tween starts.
  Tween& OnStart(std::function<void()> fn);
  /// Called after every change of the value.
  Tween& OnUpdate(std::function<void()> fn);
  /// Called at the end of every loop.
  Tween& OnStepComplete(std::function<void()> fn);
  /// Called once when the last loop ends (also through Complete or Kill(true)).
  Tween& OnComplete(std::function<void()> fn);
  /// Called once when the tween ends for any reason other than its target's death.
  Tween& OnKill(std::function<void()> fn);
  /// A group name for Tweens::KillById.
  Tween& SetId(std::string id);
  /// The key Tweens::Kill(target) finds this tween by (the shortcuts set it to the animated object).
  Tween& SetTarget(const void* key);
  /// Binds the tween to a lifetime: when the token expires the tween ends silently.
  Tween& SetLink(std::weak_ptr<char> lifeWatch);

  // --- control ---
  /// Ends the tween; with `complete` it first jumps to its end (OnComplete fires).
  void Kill(bool complete = false);
  /// Jumps to the end (the end of the current loop when looping without end) and ends the tween.
  void Complete();
  /// Holds the tween where it is (its delay too) until Play.
  void Pause();
  /// Resumes a paused tween.
  void Play();

  // --- state ---
  /// True until the tween ended (paused and delayed tweens are active).
  bool IsActive() const { return state_ == State::Alive; }
  /// True while active and not paused.
  bool IsPlaying() const { return IsActive() && playing_; }
  /// Seconds played since the start (delay excluded, loops included).
  float Elapsed() const { return static_cast<float>(position_); }
  /// Seconds of one loop.
  float Duration() const { return duration_; }
  /// Seconds of all loops, delay excluded (infinity when looping without end).
  float FullDuration() const;
  /// Loops to play (-1: without end).
  int Loops() const { return loops_; }
  /// Loops finished so far.
  int CompletedLoops() const { return completedLoops_; }
  /// The delay before the start, in seconds.
  float Delay() const { return delay_; }
  /// The group name given with SetId.
  const std::string& Id() const { return id_; }
  /// The key Tweens::Kill finds this tween by.
  const void* Target() const { return key_; }
  /// A reference that stays safe after the tween ended.
  TweenHandle Handle() const { return TweenHandle(const_cast<Tween*>(this), serial_); }
  /// Unique number of this tween (slots are reused, serials never).
  uint64_t Serial() const { return serial_; }

 protected:
  friend class TweenManager;
  friend class Sequence;

  enum class State : unsigned char { Free, Alive, Dead };
  enum class Kind : unsigned char { Value, Punch, Shake, Timeline };

  Tween() = default;

  /// Reads the start value when the tween begins (sequences have nothing to read).
  virtual void CaptureStart();
  /// Shows the state at `p` seconds into loop `loop` (0-based).
  virtual void ApplyAt(int loop, double p);
  /// Back to a blank slot for the pool; keeps buffers' capacity.
  virtual void ResetForPool();
  /// Ends every tween this one drives (sequences).
  virtual void EndChildren(bool silently) {}

  /// Moves the play head to `pos` seconds since the start (loops included). Moving forward fires
  /// step and completion callbacks; moving back (a yoyo sequence rewinding) fires none.
  void SeekTo(double pos);
  /// Runs the top-level clock: delay, start, then SeekTo.
  void Advance(double dt);
  /// Marks started, reads the start value and fires OnStart.
  void Begin();
  /// True while the bound lifetime (if any) is alive.
  bool LinkAlive() const { return !linked_ || !link_.expired(); }
  /// Ends the tween: OnKill unless `silently`. A tween that returns to its start and is cut short
  /// (not silently) puts its value back to that start, so no element stays mid-swing.
  void Die(bool silently);
  /// True for tweens that end where they began: punches, shakes and value tweens played back and
  /// forth an even number of times (or without end).
  bool ReturnsToStart() const;
  void Fire(const std::function<void()>& fn);
  float EasedRatio(float ratio) const;
  bool CanConfigure(const char* what) const;

  // identity and ownership
  uint64_t serial_ = 0;
  State state_ = State::Free;
  Kind kind_ = Kind::Value;
  Sequence* owner_ = nullptr;  // the sequence driving this tween, null at the top level

  // timing
  float duration_ = 0;
  float delay_ = 0;
  double delayLeft_ = 0;
  double position_ = 0;
  int loops_ = 1;
  int completedLoops_ = 0;
  LoopType loopType_ = LoopType::Restart;
  bool unscaled_ = false;
  bool playing_ = true;
  bool started_ = false;
  bool completed_ = false;

  // easing
  Ease ease_ = Ease::OutQuad;
  bool useCurve_ = false;
  AnimationCurve curve_;

  // binding
  const void* key_ = nullptr;
  std::weak_ptr<char> link_;
  bool linked_ = false;
  std::string id_;

  std::function<void()> onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

 private:
  TweenValue Read() const;
  void Write(const TweenValue& v) const;
  void SetFromValue(const TweenValue& start, bool applyNow);
  void RecomputeSwappedStart();

  // value access: raw pointers for the shortcuts, std::function for Tweens::To
  TweenValueType type_ = TweenValueType::Float;
  void* rawTarget_ = nullptr;
  TweenRawGetter rawGet_ = nullptr;
  TweenRawSetter rawSet_ = nullptr;
  TweenEndMapper mapEnd_ = nullptr;
  std::function<float()> getFloat_;
  std::function<void(float)> setFloat_;
  std::function<Vec2()> getVec2_;
  std::function<void(Vec2)> setVec2_;
  std::function<Color()> getColor_;
  std::function<void(Color)> setColor_;

  // values
  TweenValue given_;   // the end value (or offset) as given at creation
  TweenValue start_, end_;
  bool relative_ = false;
  bool hasStart_ = false;  // start_ was given (From), do not read it at the start
  bool swapped_ = false;   // From(): end_ is the value read when From was called

  // punch and shake
  TweenValue effect_;  // punch vector
  int halfWaves_ = 1;
  float elasticity_ = 1;
  std::vector<TweenValue> shakePath_;  // offsets from the start, the last one zero
};

}  // namespace engine
