/*
 * Plays tweens and callbacks on one timeline. While it is being built, Adopt takes ownership of a
 * tween and Place turns its delay into a start time and stretches duration_. Later the inherited
 * clock calls ApplyAt, which maps the loop position to a timeline position, and Render passes that
 * on to each child through SeekChild. Items must all be in place before the start, because
 * rendering walks the list while callbacks run. Children end with the sequence and go back to the
 * pool with it.
 */
#include "engine/anim/Sequence.h"

#include <algorithm>

#include "engine/anim/TweenManager.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Slack in seconds for reaching an item: one placed at 2 already counts as reached at 1.999995, so
// rounding in summed frame times does not delay it by a frame.
constexpr double kTimeEpsilon = 1e-5;
}

Sequence::Sequence() {
  kind_ = Kind::Timeline;
  ease_ = Ease::Linear;
}

bool Sequence::CanAdd(const char* what) const {
  if (state_ != State::Alive) return false;
  if (started_ || owner_) {
    Log::Warning(std::string("[Tween] Sequence ") + what + " ignored: the sequence " +
                 (started_ ? "has already started" : "belongs to another sequence"));
    return false;
  }
  return true;
}

bool Sequence::Adopt(Tween& t, const char* what) {
  if (!CanAdd(what)) return false;
  const char* problem = nullptr;
  if (t.state_ != State::Alive) problem = "the tween has ended";
  else if (t.owner_) problem = "the tween already belongs to a sequence";
  else if (t.started_) problem = "the tween has already started";
  for (const Tween* s = this; s && !problem; s = s->owner_)
    if (s == &t) problem = "a sequence cannot contain itself";
  if (problem) {
    Log::Warning(std::string("[Tween] Sequence ") + what + " ignored: " + problem);
    return false;
  }
  // An endless tween has an infinite FullDuration, which would make duration_ infinite too and
  // leave no end to append to.
  if (t.loops_ < 0) {
    Log::Warning("[Tween] A tween with endless loops inside a sequence plays one loop");
    t.loops_ = 1;
  }
  t.owner_ = this;
  return true;
}

// The delay becomes part of the start time and is then cleared, so it is not waited for twice. A
// tween with delay 0.5, duration 1 and two loops placed at 3 gets start 3.5 and length 2, and
// duration_ grows to at least 5.5. lastPlaced_ stays 3, so a joined tween adds only its own delay.
void Sequence::Place(Tween& t, double at) {
  Item item;
  item.tween = &t;
  item.start = at + t.delay_;
  item.length = t.FullDuration();
  t.delay_ = 0;
  t.delayLeft_ = 0;
  duration_ = std::max(duration_, static_cast<float>(item.start + item.length));
  lastPlaced_ = at;
  items_.push_back(std::move(item));
}

Sequence& Sequence::Append(Tween& t) {
  if (Adopt(t, "Append")) Place(t, duration_);
  return *this;
}

Sequence& Sequence::Join(Tween& t) {
  if (Adopt(t, "Join")) Place(t, lastPlaced_);
  return *this;
}

Sequence& Sequence::Insert(float at, Tween& t) {
  if (Adopt(t, "Insert")) Place(t, std::max(0.f, at));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (CanAdd("AppendInterval") && seconds > 0) duration_ += seconds;
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (!CanAdd("PrependInterval") || !(seconds > 0)) return *this;
  for (Item& item : items_) item.start += seconds;
  // Moves along with the items, so a Join after this still lines up with the tween placed last.
  lastPlaced_ += seconds;
  duration_ += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  return InsertCallback(duration_, std::move(fn));
}

// Leaves lastPlaced_ alone: a Join after a callback lines up with the last tween, not with the
// callback.
Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  if (!CanAdd("InsertCallback") || !fn) return *this;
  Item item;
  item.start = std::max(0.f, at);
  item.callback = std::move(fn);
  duration_ = std::max(duration_, static_cast<float>(item.start));
  items_.push_back(std::move(item));
  return *this;
}

void Sequence::ApplyAt(int loop, double p) {
  if (!LinkAlive()) { Die(true); return; }
  const double d = duration_;
  const bool reversed = loopType_ == LoopType::Yoyo && (loop & 1);
  double t;
  if (!useCurve_ && ease_ == Ease::Linear) {
    // In a yoyo's odd loops time runs backwards: with a length of 4, p = 1 shows timeline position
    // 3.
    t = reversed ? d - p : p;  // keeps full precision on long timelines
  } else {
    float ratio = d > 0 ? static_cast<float>(p / d) : 1.f;
    if (reversed) ratio = 1 - ratio;
    // Back and Elastic eases overshoot, so the ratio is clamped to keep the position between 0 and
    // d.
    t = d * std::clamp(EasedRatio(ratio), 0.f, 1.f);
  }
  if (loop != timelineLoop_) {
    // Nothing has been shown yet while timelineLoop_ is negative, and a yoyo loop begins where the
    // previous one ended, so neither needs a jump.
    if (timelineLoop_ >= 0 && loopType_ != LoopType::Yoyo) {
      // A restarting loop jumps to its start (or, played backwards, its end) without callbacks.
      // Jumping to just before the start also resets zero-length tweens placed at 0.
      const double jump = loop > timelineLoop_ ? -1.0 : d + 1.0;
      Render(timeline_, jump, false);
      if (state_ != State::Alive) return;
      timeline_ = jump;
    }
    // Callbacks are armed again only on entering a later forward loop. Seeking back and forth
    // within one loop does not fire them twice.
    if (!reversed && loop > timelineLoop_)
      for (Item& item : items_) item.fired = false;
    timelineLoop_ = loop;
  }
  Render(timeline_, t, !reversed);
  // A callback or a child may have killed the sequence during Render, so its position is left
  // alone from here on.
  if (state_ != State::Alive) return;
  timeline_ = t;
  Fire(onUpdate_);
}

void Sequence::Render(double from, double to, bool callbacks) {
  if (to >= from) {
    // Index loop: a callback may add tweens elsewhere, but never items here (the sequence started).
    for (size_t i = 0; i < items_.size(); ++i) {
      Item& item = items_[i];
      if (!item.tween) {
        if (callbacks && !item.fired && item.start <= to + kTimeEpsilon) {
          item.fired = true;
          Fire(item.callback);
        }
      } else {
        SeekChild(item, to);
      }
      if (state_ != State::Alive) return;
    }
  } else {
    // Rewinds in reverse order, so when several tweens drive the same value the one placed first
    // writes last, and its value is what remains.
    for (size_t i = items_.size(); i-- > 0;) {
      if (items_[i].tween) SeekChild(items_[i], to);
      if (state_ != State::Alive) return;
    }
  }
}

// Turns timeline time into the child's own time and starts the child when it is first reached. For
// an item at 2 with length 1, time 2.5 seeks to 0.5 and time 5 is clamped to 1.
void Sequence::SeekChild(Item& item, double time) {
  Tween& c = *item.tween;
  if (c.state_ != State::Alive) return;
  const double local = time - item.start;
  const bool reached = local >= -kTimeEpsilon;
  if (!c.started_) {
    if (!reached) return;  // not its turn yet: leave its target alone
    if (!c.LinkAlive()) { c.Die(true); return; }
    c.Begin();
    if (c.state_ != State::Alive) return;
  }
  if (c.duration_ <= 0) {  // zero-length: done once reached, undone when rewound before it
    if (reached && !c.completed_) c.SeekTo(0);
    else if (!reached && c.completed_) { c.completed_ = false; c.completedLoops_ = 0; }
    return;
  }
  const double clamped = std::clamp(local, 0.0, item.length);
  // Without this check a finished tween would write its end value again on each frame, over a
  // later tween that now drives the same property.
  if (clamped == c.position_) return;  // nothing changed: do not rewrite a finished value
  c.SeekTo(clamped);
}

void Sequence::EndChildren(bool silently) {
  for (Item& item : items_)
    if (item.tween) item.tween->Die(silently);
}

void Sequence::ResetForPool() {
  TweenManager& m = TweenManager::Get();
  // The sequence owns its children, so they are handed back here, before items_ drops the only
  // list of them.
  for (Item& item : items_)
    if (item.tween) m.Recycle(item.tween);
  items_.clear();
  lastPlaced_ = 0;
  timeline_ = 0;
  timelineLoop_ = -1;
  Tween::ResetForPool();
  // The base reset has just set Kind::Value and OutQuad, so these two must come after it.
  kind_ = Kind::Timeline;
  ease_ = Ease::Linear;
}

}  // namespace engine
