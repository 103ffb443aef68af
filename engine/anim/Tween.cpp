/*
 * Runs one tween from its settings to its end. Advance counts down the delay, Begin captures the
 * start and end values, and SeekTo moves through the loops, with ApplyAt computing and writing
 * each value. A sequence skips Advance and seeks its children directly. User callbacks go through
 * Fire and may kill the tween, which is why state_ is checked again after steps that can run one.
 * ResetForPool finally clears the object for its next use.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenEffects.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Frame times add up with rounding errors; a loop or delay this close to its end counts as over.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

Tween::~Tween() = default;

// Guards the settings that timing or captured values depend on, which must not change after the
// start or inside a sequence. Eases, callbacks, id and target do not ask, so they can still be
// changed on a running tween.
bool Tween::CanConfigure(const char* what) const {
  if (state_ != State::Alive) return false;
  if (started_ || owner_) {
    Log::Warning(std::string("[Tween] ") + what + " ignored: the tween " +
                 (started_ ? "has already started" : "belongs to a sequence"));
    return false;
  }
  return true;
}

// --- settings ---

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  // EasedRatio prefers the curve, so one set earlier would otherwise hide this ease.
  useCurve_ = false;
  return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
  // An empty curve evaluates to 0 throughout and would hold the tween at its start, so Linear
  // takes its place.
  useCurve_ = !curve.Empty();
  if (useCurve_) curve_ = curve;  // copy-assignment reuses the pooled buffer
  else ease_ = Ease::Linear;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (!CanConfigure("SetDelay")) return *this;
  delay_ = seconds > 0 ? seconds : 0;
  delayLeft_ = delay_;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (!CanConfigure("SetLoops")) return *this;
  // Any negative count means endless and is stored as -1; 0 becomes 1.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
  unscaled_ = unscaled;
  return *this;
}

// For a swapped tween the given value is the start. With a current value of 10 and 30 given, it
// runs from 30 to 10, or from 40 to 10 when relative.
void Tween::RecomputeSwappedStart() {
  TweenValue given = mapEnd_ ? mapEnd_(rawTarget_, given_) : given_;
  start_ = relative_ ? end_ + given_ : given;
}

Tween& Tween::From() {
  if (!CanConfigure("From")) return *this;
  if (kind_ != Kind::Value) {
    Log::Warning("[Tween] From ignored: punches and shakes always start from the current value");
    return *this;
  }
  if (!LinkAlive()) return *this;
  end_ = Read();
  // swapped_ keeps CaptureStart from replacing the end value and hasStart_ from replacing the
  // start. Writing the start right away makes it visible during a delay too.
  swapped_ = true;
  hasStart_ = true;
  RecomputeSwappedStart();
  Write(start_);
  return *this;
}

// Sets only the start; the end is still worked out in CaptureStart. A relative tween by 3 that
// starts from 5 therefore ends at 8.
void Tween::SetFromValue(const TweenValue& start, bool applyNow) {
  if (!CanConfigure("From")) return;
  if (kind_ != Kind::Value) {
    Log::Warning("[Tween] From ignored: punches and shakes always start from the current value");
    return;
  }
  start_ = start;
  hasStart_ = true;
  if (applyNow && LinkAlive()) Write(start_);
}

Tween& Tween::From(float start, bool applyNow) {
  if (type_ == TweenValueType::Color) {
    Log::Warning("[Tween] From(float) ignored on a colour tween");
    return *this;
  }
  SetFromValue(TweenValue::Of(Vec2{start, start}), applyNow);  // a float tween reads x only
  return *this;
}

Tween& Tween::From(Vec2 start, bool applyNow) {
  if (type_ != TweenValueType::Vec2) {
    Log::Warning("[Tween] From(Vec2) ignored on a tween that is not a Vec2 tween");
    return *this;
  }
  SetFromValue(TweenValue::Of(start), applyNow);
  return *this;
}

Tween& Tween::From(Color start, bool applyNow) {
  if (type_ != TweenValueType::Color) {
    Log::Warning("[Tween] From(Color) ignored on a tween that is not a colour tween");
    return *this;
  }
  SetFromValue(TweenValue::Of(start), applyNow);
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (!CanConfigure("SetRelative")) return *this;
  relative_ = relative;
  // Lets From and SetRelative be called in either order: the start already written is computed
  // again under the new meaning.
  if (swapped_ && LinkAlive()) {
    RecomputeSwappedStart();
    Write(start_);
  }
  return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) { onStart_ = std::move(fn); return *this; }
Tween& Tween::OnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); return *this; }
Tween& Tween::OnStepComplete(std::function<void()> fn) { onStepComplete_ = std::move(fn); return *this; }
Tween& Tween::OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
Tween& Tween::OnKill(std::function<void()> fn) { onKill_ = std::move(fn); return *this; }
Tween& Tween::SetId(std::string id) { id_ = std::move(id); return *this; }
Tween& Tween::SetTarget(const void* key) { key_ = key; return *this; }

Tween& Tween::SetLink(std::weak_ptr<char> lifeWatch) {
  link_ = std::move(lifeWatch);
  // Remembered separately because an expired weak_ptr and one that was never set look the same.
  linked_ = true;
  return *this;
}

// --- control ---

void Tween::Kill(bool complete) {
  if (state_ != State::Alive) return;
  if (complete && !owner_) {
    Complete();
    if (state_ != State::Alive) return;
  }
  // Reached after Complete when, for example, onComplete_ itself calls Kill(true): the tween is
  // already completed, so SeekTo returns at once and the tween still has to end here.
  Die(false);
}

void Tween::Complete() {
  if (state_ != State::Alive) return;
  if (owner_) {
    Log::Warning("[Tween] Complete ignored on a tween inside a sequence: complete the sequence");
    return;
  }
  if (!LinkAlive()) { Die(true); return; }
  if (!started_) {
    // Skips the rest of the delay but still begins, so the start value is captured and onStart_
    // fires before the end is shown.
    delayLeft_ = 0;
    Begin();
    if (state_ != State::Alive) return;
  }
  // Without a finite count, seeking to infinity would never leave the loop in SeekTo.
  if (loops_ < 0) loops_ = completedLoops_ + 1;  // an endless tween stops at the end of this loop
  SeekTo(std::numeric_limits<double>::infinity());
}

// Only Advance looks at this flag; a sequence seeking its child goes on regardless.
void Tween::Pause() { playing_ = false; }
void Tween::Play() { playing_ = true; }

float Tween::FullDuration() const {
  return loops_ < 0 ? std::numeric_limits<float>::infinity() : duration_ * static_cast<float>(loops_);
}

// --- clock ---

void Tween::Fire(const std::function<void()>& fn) {
  if (!fn) return;
  TweenManager& m = TweenManager::Get();
  // Enter and Leave must stay paired. Catching everything here ensures that, and keeps a throwing
  // callback from cutting short the tween's own update.
  m.EnterCallback();
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(std::string("[Tween] A tween callback threw: ") + e.what());
  } catch (...) {
    Log::Error("[Tween] A tween callback threw an unknown exception");
  }
  m.LeaveCallback();
}

bool Tween::ReturnsToStart() const {
  if (kind_ == Kind::Punch || kind_ == Kind::Shake) return true;
  // A yoyo ends where it began after an even number of loops: two loops return, three stop at the
  // end value. An endless one counts as returning.
  return kind_ == Kind::Value && loopType_ == LoopType::Yoyo && (loops_ < 0 || loops_ % 2 == 0);
}

void Tween::Die(bool silently) {
  if (state_ != State::Alive) return;
  // A swing killed halfway puts its resting value back. Once completed the value is already final,
  // and a silent end leaves the target untouched.
  if (!silently && started_ && !completed_ && ReturnsToStart() && LinkAlive()) Write(start_);
  // Marked dead before children and onKill_ are dealt with, so a Kill from that callback returns
  // at once.
  state_ = State::Dead;
  EndChildren(silently);
  if (!silently) Fire(onKill_);
}

void Tween::Begin() {
  started_ = true;
  // Captured before onStart_ runs, so a callback that changes the property does not shift the
  // start value.
  CaptureStart();
  Fire(onStart_);
}

void Tween::Advance(double dt) {
  if (state_ != State::Alive || !playing_) return;
  if (!LinkAlive()) { Die(true); return; }
  if (!started_) {
    delayLeft_ -= dt;
    if (delayLeft_ > kTimeEpsilon) return;
    // Time left over from the delay goes into the first step: with 0.010 s to wait and a frame of
    // 0.016 s, the tween starts 0.006 s in.
    dt = std::max(0.0, -delayLeft_);
    delayLeft_ = 0;
    Begin();
    if (state_ != State::Alive) return;
  }
  SeekTo(position_ + dt);
}

// `pos` counts seconds over all loops, without the delay. Values below zero and NaN become 0, and
// values past the end are cut to the full length.
void Tween::SeekTo(double pos) {
  if (state_ != State::Alive) return;
  const bool endless = loops_ < 0;
  const double d = duration_;
  if (!(pos > 0)) pos = 0;

  if (d <= 0) {  // zero-length loops all end at once
    if (completed_) return;
    const int total = endless ? 1 : loops_;
    while (completedLoops_ < total) {
      ApplyAt(completedLoops_, 0);
      if (state_ != State::Alive) return;
      ++completedLoops_;
      Fire(onStepComplete_);
      if (state_ != State::Alive || completed_) return;
    }
    // Makes FullDuration finite for an endless tween; otherwise position_ would become infinite
    // below.
    loops_ = total;
  } else {
    const double full = endless ? std::numeric_limits<double>::infinity() : d * loops_;
    if (pos > full) pos = full;
    if (pos < position_) {  // moving back: show the state, fire nothing
      // With a loop length of 2 and three loops, going back from 5 to 2.5 gives loop 1 at 0.5.
      // completed_ is cleared so that the tween can finish again.
      int loop = static_cast<int>(pos / d);
      // Rounding in the division could give one loop too many just below the end.
      if (!endless && loop >= loops_) loop = loops_ - 1;
      completedLoops_ = loop;
      completed_ = false;
      position_ = pos;
      ApplyAt(loop, pos - loop * d);
      return;
    }
    if (completed_) return;
    // One large step may cross several loops. With a length of 1, going from 0.5 to 2.25 shows the
    // ends at 1 and 2, fires onStepComplete_ for each, and then shows loop 2 at 0.25.
    for (;;) {
      const int loop = completedLoops_;
      const double loopEnd = (loop + 1) * d;
      if (pos < loopEnd - kTimeEpsilon) {
        position_ = pos;
        ApplyAt(loop, pos - loop * d);
        return;
      }
      position_ = loopEnd;
      ApplyAt(loop, d);
      if (state_ != State::Alive) return;
      ++completedLoops_;
      Fire(onStepComplete_);
      // The callback may have completed the tween through a nested SeekTo; carrying on would count
      // its loops again.
      if (state_ != State::Alive || completed_) return;
      if (!endless && completedLoops_ >= loops_) break;
    }
  }
  completed_ = true;
  position_ = std::max(0.0, static_cast<double>(FullDuration()));
  Fire(onComplete_);
  // A tween on its own dies after onComplete_, which fires onKill_ as well. One inside a sequence
  // stays alive so that the timeline can rewind and replay it.
  if (state_ == State::Alive && !owner_) Die(false);
}

float Tween::EasedRatio(float ratio) const {
  return useCurve_ ? curve_.Evaluate(ratio) : Evaluate(ease_, ratio);
}

// --- values ---

TweenValue Tween::Read() const {
  // Raw accessors take precedence over the std::function ones. With neither, the result is a
  // default value.
  if (rawGet_) return rawGet_(rawTarget_);
  switch (type_) {
    case TweenValueType::Float: return getFloat_ ? TweenValue::Of(getFloat_()) : TweenValue{};
    case TweenValueType::Vec2: return getVec2_ ? TweenValue::Of(getVec2_()) : TweenValue{};
    case TweenValueType::Color: return getColor_ ? TweenValue::Of(getColor_()) : TweenValue{};
  }
  return {};
}

void Tween::Write(const TweenValue& v) const {
  if (rawSet_) { rawSet_(rawTarget_, v); return; }
  switch (type_) {
    case TweenValueType::Float: if (setFloat_) setFloat_(v.AsFloat()); break;
    case TweenValueType::Vec2: if (setVec2_) setVec2_(v.AsVec2()); break;
    case TweenValueType::Color: if (setColor_) setColor_(v.AsColor()); break;
  }
}

void Tween::CaptureStart() {
  TweenValue current = Read();
  if (kind_ != Kind::Value || !hasStart_) start_ = current;
  // Another swing on the same value is under way: the value read now is mid-swing, so take the
  // resting value that one returns to. Otherwise repeated punches would build on each other.
  if (!hasStart_ && ReturnsToStart()) {
    // If a first punch started at scale 1 and a second begins while the value reads 1.15, the
    // second also takes 1 as its start.
    if (const Tween* running = TweenManager::Get().RunningReturner(rawTarget_, rawSet_, this))
      start_ = running->start_;
  }
  if (kind_ == Kind::Value && !swapped_) {
    // A relative amount is added as it is, without mapEnd_, which converts only absolute end
    // values.
    if (relative_) end_ = start_ + given_;
    else end_ = mapEnd_ ? mapEnd_(rawTarget_, given_) : given_;
  }
}

void Tween::ApplyAt(int loop, double p) {
  // Checked before each write, because a callback from an earlier loop in the same step may have
  // destroyed the target.
  if (!LinkAlive()) { Die(true); return; }
  float ratio = duration_ > 0 ? static_cast<float>(p / duration_) : 1.f;
  // Odd yoyo loops mirror the progress before easing, so 0.25 becomes 0.75 and the way back
  // retraces the way out.
  if (loopType_ == LoopType::Yoyo && (loop & 1)) ratio = 1 - ratio;
  const float e = EasedRatio(ratio);
  TweenValue v;
  switch (kind_) {
    case Kind::Value:
      v = TweenValue::Lerp(start_, end_, e);
      // Each finished loop adds the whole distance: from 0 to 10 in loop 2, an eased progress of
      // 0.5 gives 5 + 20 = 25.
      if (loopType_ == LoopType::Incremental && loop > 0) v = v + (end_ - start_) * float(loop);
      break;
    case Kind::Punch:
      v = start_ + effect_ * tween_effects::PunchWave(e, halfWaves_, elasticity_);
      break;
    case Kind::Shake:
      v = start_ + tween_effects::SampleShake(shakePath_, e);
      break;
    case Kind::Timeline:
      return;
  }
  Write(v);
  Fire(onUpdate_);
}

// The same object serves a later tween, so a setting left out here would leak into it; add new
// fields to this list. Clearing the callbacks also releases whatever they captured.
void Tween::ResetForPool() {
  state_ = State::Free;
  kind_ = Kind::Value;
  owner_ = nullptr;
  duration_ = delay_ = 0;
  delayLeft_ = position_ = 0;
  loops_ = 1;
  completedLoops_ = 0;
  loopType_ = LoopType::Restart;
  unscaled_ = false;
  playing_ = true;
  started_ = completed_ = false;
  ease_ = Ease::OutQuad;
  useCurve_ = false;  // curve_ keeps its buffer for the next SetEase(curve)
  key_ = nullptr;
  link_.reset();
  linked_ = false;
  id_.clear();
  onStart_ = nullptr;
  onUpdate_ = nullptr;
  onStepComplete_ = nullptr;
  onComplete_ = nullptr;
  onKill_ = nullptr;
  type_ = TweenValueType::Float;
  rawTarget_ = nullptr;
  rawGet_ = nullptr;
  rawSet_ = nullptr;
  mapEnd_ = nullptr;
  getFloat_ = nullptr;
  setFloat_ = nullptr;
  getVec2_ = nullptr;
  setVec2_ = nullptr;
  getColor_ = nullptr;
  setColor_ = nullptr;
  given_ = start_ = end_ = effect_ = TweenValue{};
  relative_ = hasStart_ = swapped_ = false;
  halfWaves_ = 1;
  elasticity_ = 1;
  shakePath_.clear();
}

}  // namespace engine
