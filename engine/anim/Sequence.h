#pragma once
// A tween of tweens: a timeline on which tweens and callbacks are placed. The sequence owns and
// drives the tweens added to it (they leave the manager's list); its delay, loops, ease (over the
// whole timeline, Linear by default) and callbacks work as on any tween. Build it completely
// before its first frame: once it has started, additions are ignored. A tween keeps its own ease
// and loops inside the sequence (endless loops become one loop); its delay shifts its place.
// Callbacks placed on the timeline fire once per forward pass (not while a yoyo loop rewinds).
#include <functional>
#include <vector>

#include "engine/anim/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  /// Places `tween` at the end of the timeline.
  Sequence& Append(Tween& tween);
  /// Places `tween` at the same time as the one added last, so they run together.
  Sequence& Join(Tween& tween);
  /// Places `tween` at `atSeconds` from the timeline's start.
  Sequence& Insert(float atSeconds, Tween& tween);
  /// Adds `seconds` of nothing at the end.
  Sequence& AppendInterval(float seconds);
  /// Shifts everything placed so far `seconds` later.
  Sequence& PrependInterval(float seconds);
  /// Calls `fn` at the end of what was placed so far.
  Sequence& AppendCallback(std::function<void()> fn);
  /// Calls `fn` when the timeline reaches `atSeconds`.
  Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

  // Chainable settings as on Tween, returning the sequence.
  Sequence& SetEase(Ease ease) { Tween::SetEase(ease); return *this; }
  Sequence& SetEase(const AnimationCurve& curve) { Tween::SetEase(curve); return *this; }
  Sequence& SetDelay(float seconds) { Tween::SetDelay(seconds); return *this; }
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { Tween::SetLoops(loops, type); return *this; }
  Sequence& SetUpdate(bool unscaled) { Tween::SetUpdate(unscaled); return *this; }
  Sequence& OnStart(std::function<void()> fn) { Tween::OnStart(std::move(fn)); return *this; }
  Sequence& OnUpdate(std::function<void()> fn) { Tween::OnUpdate(std::move(fn)); return *this; }
  Sequence& OnStepComplete(std::function<void()> fn) { Tween::OnStepComplete(std::move(fn)); return *this; }
  Sequence& OnComplete(std::function<void()> fn) { Tween::OnComplete(std::move(fn)); return *this; }
  Sequence& OnKill(std::function<void()> fn) { Tween::OnKill(std::move(fn)); return *this; }
  Sequence& SetId(std::string id) { Tween::SetId(std::move(id)); return *this; }
  Sequence& SetTarget(const void* key) { Tween::SetTarget(key); return *this; }
  Sequence& SetLink(std::weak_ptr<char> lifeWatch) { Tween::SetLink(std::move(lifeWatch)); return *this; }

  /// Number of tweens and callbacks placed.
  size_t ItemCount() const { return items_.size(); }

 protected:
  void CaptureStart() override {}
  void ApplyAt(int loop, double p) override;
  void ResetForPool() override;
  void EndChildren(bool silently) override;

 private:
  friend class TweenManager;
  Sequence();

  // Sequences animate no value of their own.
  using Tween::From;
  using Tween::SetRelative;

  struct Item {
    Tween* tween = nullptr;  // null for a callback
    double start = 0;
    double length = 0;
    std::function<void()> callback;
    bool fired = false;
  };

  bool CanAdd(const char* what) const;
  bool Adopt(Tween& tween, const char* what);
  void Place(Tween& tween, double at);
  void Render(double from, double to, bool callbacks);
  void SeekChild(Item& item, double time);

  std::vector<Item> items_;
  double lastPlaced_ = 0;  // where the last tween went, for Join
  double timeline_ = 0;    // eased timeline position shown last
  int timelineLoop_ = -1;  // loop shown last
};

}  // namespace engine
