/*
 * Hands out pooled tweens and sequences, advances the top-level ones and takes ended ones back.
 * Creation gives a slot a fresh serial and appends it to active_; Tick advances what is there, and
 * Compact later drops or recycles the entries that are finished. Ended tweens keep their place in
 * active_ until then, so loops by index stay valid while callbacks create or kill tweens. The
 * ticking_ flag and the busy_ count decide whether Compact may run now or must wait.
 */
#include "engine/anim/TweenManager.h"

#include <cmath>
#include <string>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenEffects.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// A default-constructed weak_ptr means "bound to nothing"; an expired real one means "dead".
bool IsEmptyWatch(const std::weak_ptr<char>& w) {
  std::weak_ptr<char> empty;
  // Neither pointer ordering before the other means both share no control block. Calling expired()
  // could not tell the two cases apart, since it is true for both.
  return !w.owner_before(empty) && !empty.owner_before(w);
}
}  // namespace

TweenManager& TweenManager::Get() {
  // Never destroyed: handles held by other static objects stay valid until exit.
  static TweenManager* manager = new TweenManager();
  return *manager;
}

// NaN, infinite and negative durations all become 0.
float TweenManager::CleanDuration(float d) { return std::isfinite(d) && d > 0 ? d : 0; }

void TweenManager::Activate(Tween* t) {
  // A new serial on every reuse makes old handles to this slot stop matching. Counting starts at
  // 1, so the 0 of a default handle is never given out.
  t->serial_ = ++nextSerial_;
  t->state_ = Tween::State::Alive;
  active_.push_back(t);
}

Tween& TweenManager::Acquire() {
  Tween* t;
  if (freeTweens_.empty()) {
    // The vector may move its unique_ptrs as it grows, but the tween itself keeps its address.
    // Plain new is needed because the constructor is protected and make_unique is not a friend.
    tweens_.push_back(std::unique_ptr<Tween>(new Tween()));
    t = tweens_.back().get();
  } else {
    t = freeTweens_.back();
    freeTweens_.pop_back();
  }
  Activate(t);
  return *t;
}

Sequence& TweenManager::NewSequence() {
  Sequence* s;
  if (freeSequences_.empty()) {
    sequences_.push_back(std::unique_ptr<Sequence>(new Sequence()));
    s = sequences_.back().get();
  } else {
    s = freeSequences_.back();
    freeSequences_.pop_back();
  }
  Activate(s);
  return *s;
}

Tween& TweenManager::Dead(std::string_view why) {
  Log::Error(std::string("[Tween] ") + std::string(why));
  Tween& t = Acquire();
  // Acquire has already listed it in active_, so a later Compact recycles it like any ended tween,
  // and the caller can still chain settings on the reference.
  t.state_ = Tween::State::Dead;
  return t;
}

Tween& TweenManager::NewRaw(void* target, const void* key, const std::weak_ptr<char>& link,
                            TweenValueType type, TweenRawGetter get, TweenRawSetter set,
                            TweenValue end, float duration, TweenEndMapper mapEnd) {
  Tween& t = Acquire();
  t.type_ = type;
  t.rawTarget_ = target;
  t.rawGet_ = get;
  t.rawSet_ = set;
  t.mapEnd_ = mapEnd;
  t.given_ = end;
  t.duration_ = CleanDuration(duration);
  t.key_ = key;
  // An empty weak_ptr counts as expired, so linking it would make LinkAlive report a dead target
  // for a tween that was never bound.
  if (!IsEmptyWatch(link)) t.SetLink(link);
  return t;
}

Tween& TweenManager::NewFunc(std::function<float()> get, std::function<void(float)> set,
                             float end, float duration, const std::weak_ptr<char>& link,
                             const void* key) {
  if (!get || !set) return Dead("To: the getter or setter is empty");
  // With a null raw setter, RunningReturner never reports this tween.
  Tween& t = NewRaw(nullptr, key, link, TweenValueType::Float, nullptr, nullptr,
                    TweenValue::Of(end), duration);
  t.getFloat_ = std::move(get);
  t.setFloat_ = std::move(set);
  return t;
}

Tween& TweenManager::NewFunc(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                             float duration, const std::weak_ptr<char>& link, const void* key) {
  if (!get || !set) return Dead("To: the getter or setter is empty");
  Tween& t = NewRaw(nullptr, key, link, TweenValueType::Vec2, nullptr, nullptr,
                    TweenValue::Of(end), duration);
  t.getVec2_ = std::move(get);
  t.setVec2_ = std::move(set);
  return t;
}

Tween& TweenManager::NewFunc(std::function<Color()> get, std::function<void(Color)> set,
                             Color end, float duration, const std::weak_ptr<char>& link,
                             const void* key) {
  if (!get || !set) return Dead("To: the getter or setter is empty");
  Tween& t = NewRaw(nullptr, key, link, TweenValueType::Color, nullptr, nullptr,
                    TweenValue::Of(end), duration);
  t.getColor_ = std::move(get);
  t.setColor_ = std::move(set);
  return t;
}

Tween& TweenManager::NewPunch(void* target, const void* key, const std::weak_ptr<char>& link,
                              TweenValueType type, TweenRawGetter get, TweenRawSetter set,
                              TweenValue punch, float duration, int vibrato, float elasticity) {
  Tween& t = NewRaw(target, key, link, type, get, set, TweenValue{}, duration);
  t.kind_ = Tween::Kind::Punch;
  t.ease_ = Ease::Linear;
  t.effect_ = punch;
  // Takes the cleaned duration_, not the parameter: an infinite one would give a wave count that
  // no int can hold.
  t.halfWaves_ = tween_effects::PunchHalfWaves(t.duration_, vibrato);
  t.elasticity_ = elasticity;
  return t;
}

Tween& TweenManager::NewShake(void* target, const void* key, const std::weak_ptr<char>& link,
                              TweenValueType type, TweenRawGetter get, TweenRawSetter set,
                              TweenValue strength, int dims, float duration, int vibrato,
                              float randomness, bool fadeOut) {
  Tween& t = NewRaw(target, key, link, type, get, set, TweenValue{}, duration);
  t.kind_ = Tween::Kind::Shake;
  t.ease_ = Ease::Linear;
  // Refills the slot's own vector, so a recycled tween can reuse its buffer.
  tween_effects::BuildShakePath(t.shakePath_, strength, dims, t.duration_, vibrato, randomness,
                                fadeOut);
  return t;
}

void TweenManager::Tick(float scaledDt, float unscaledDt) {
  if (ticking_) {
    Log::Warning("[Tween] Tick ignored: called from inside a tween callback");
    return;
  }
  // Negative and NaN steps become 0, so the clock never runs backwards.
  const double scaled = scaledDt > 0 ? scaledDt : 0;
  const double unscaled = unscaledDt > 0 ? unscaledDt : 0;
  ticking_ = true;
  // Tweens created by callbacks are appended behind `n`: they start with the next tick.
  const size_t n = active_.size();
  // Indexing matters here: a callback may append to active_ and reallocate it, which would break
  // iterators.
  for (size_t i = 0; i < n; ++i) {
    Tween* t = active_[i];
    // Owned tweens are driven by their sequence; advancing them here too would move them twice.
    if (t->owner_ || t->state_ != Tween::State::Alive) continue;
    t->Advance(t->unscaled_ ? unscaled : scaled);
  }
  ticking_ = false;
  // busy_ is above 0 when Tick was called from a callback fired outside a tick. Recycling now
  // could blank a tween whose callback is still on the stack, so LeaveCallback does it later.
  if (busy_ == 0) Compact();
  else compactPending_ = true;
}

void TweenManager::Compact() {
  compactPending_ = false;
  // Survivors slide down to index w in order: alive, dead, alive becomes two entries with w = 2.
  size_t w = 0;
  for (size_t i = 0; i < active_.size(); ++i) {
    Tween* t = active_[i];
    // Adopted tweens now belong to their sequence; Free ones were recycled with theirs just now.
    if (t->owner_ || t->state_ == Tween::State::Free) continue;
    if (t->state_ == Tween::State::Dead) { Recycle(t); continue; }
    active_[w++] = t;
  }
  active_.resize(w);
}

void TweenManager::Recycle(Tween* t) {
  // Pushing a slot onto the free list twice would hand the same object to two users.
  if (t->state_ == Tween::State::Free) return;
  // Read before ResetForPool blanks the slot; it also guards the downcast below.
  const bool isSequence = t->kind_ == Tween::Kind::Timeline;
  t->ResetForPool();
  if (isSequence) freeSequences_.push_back(static_cast<Sequence*>(t));
  else freeTweens_.push_back(t);
}

void TweenManager::LeaveCallback() {
  // Callbacks can nest, so only the outermost one compacts. During a tick, Tick does it at its
  // end.
  if (--busy_ == 0 && compactPending_ && !ticking_) Compact();
}

int TweenManager::Kill(const void* key, bool complete) {
  // Tweens without a target have a null key_, so a null key would otherwise end all of those.
  if (!key) return 0;
  int killed = 0;
  // The count is fixed first, so tweens created by callbacks during the kill survive it.
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    Tween* t = active_[i];
    // State is checked at each step because an earlier callback may already have ended this tween.
    if (t->owner_ || t->state_ != Tween::State::Alive || t->key_ != key) continue;
    t->Kill(complete);
    ++killed;
  }
  return killed;
}

int TweenManager::KillById(std::string_view id, bool complete) {
  int killed = 0;
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    Tween* t = active_[i];
    // Tweens inside a sequence are skipped even when their id matches.
    if (t->owner_ || t->state_ != Tween::State::Alive || t->id_ != id) continue;
    t->Kill(complete);
    ++killed;
  }
  return killed;
}

const Tween* TweenManager::RunningReturner(const void* target, TweenRawSetter set,
                                           const Tween* except) const {
  // Tweens made from std::function all have a null setter and null raw target, so a null `set`
  // would match unrelated ones.
  if (!set) return nullptr;
  // The whole pool, not only active_: tweens inside sequences are reached through it too.
  for (const auto& t : tweens_) {
    // A tween that has not started has not moved the value yet, and a completed one is already
    // back at its start.
    if (t.get() == except || t->state_ != Tween::State::Alive || !t->started_ || t->completed_) continue;
    if (t->rawSet_ == set && t->rawTarget_ == target && t->ReturnsToStart()) return t.get();
  }
  return nullptr;
}

bool TweenManager::IsTweening(const void* key) const {
  // Paused and delayed tweens count too, as they are still Alive.
  for (const Tween* t : active_)
    if (!t->owner_ && t->state_ == Tween::State::Alive && t->key_ == key) return true;
  return false;
}

int TweenManager::Count() const {
  int n = 0;
  // A sequence counts as one, whatever it drives.
  for (const Tween* t : active_)
    if (!t->owner_ && t->state_ == Tween::State::Alive) ++n;
  return n;
}

void TweenManager::Clear() {
  // Ending silently skips OnKill and leaves values where they are.
  for (size_t i = 0; i < active_.size(); ++i)
    if (!active_[i]->owner_) active_[i]->Die(true);
  // Inside a tick or callback the slots are only marked dead here and recycled afterwards.
  if (busy_ == 0 && !ticking_) Compact();
  else compactPending_ = true;
}

}  // namespace engine
