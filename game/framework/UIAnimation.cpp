/*
 * Animates one property by writing an eased value to the element every frame. The factories go
 * through Setup, which finds or adds the animator and resets its settings, so callers must adjust
 * style, loops or callback after the factory call and before Play. Play resolves the target
 * component and the start value; Update then advances the time, Apply writes the value, and Finish
 * either loops or runs the callback. That callback may call a factory again, which setupCount_
 * lets Finish detect.
 */
#include "game/framework/UIAnimation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Vesk {

UIAnimation* UIAnimation::Get(engine::Object* target, Type type) {
  if (!target) return nullptr;
  for (size_t i = 0; i < target->ComponentCount(); ++i) {
    auto* a = dynamic_cast<UIAnimation*>(target->ComponentAt(i));
    // The own isDestroyed flag is tested beside the engine's because Finish and
    // DestroyAllAnimations set it on removal; a factory call then adds a fresh animator instead of
    // reviving one on its way out.
    if (a && !a->IsDestroyed() && !a->isDestroyed && a->type == type) return a;
  }
  return nullptr;
}

// Reuse keeps two animators of one type from writing the same property in the same frame. The id,
// playOnStart and the cached target references survive a reset; a run in progress is stopped where
// it is.
UIAnimation* UIAnimation::Setup(engine::Object* target, Type type, float from, float to,
                                float duration, bool useCurrent) {
  if (!target) {
    engine::Log::Error("[UIAnimation] No element to animate");
    return nullptr;
  }
  UIAnimation* a = Get(target, type);
  if (a) {
    a->Stop();
  } else {
    a = target->AddComponent<UIAnimation>();
    a->type = type;
  }
  // A reused animator starts from plain settings, like a new one.
  ++a->setupCount_;
  a->loopType = LoopType::None;
  a->style = Style::Linear;
  a->animationCurve = {};
  a->startDelay = 0;
  a->startOnFirstFrame = false;
  a->destroyOnFinish = false;
  a->OnAnimationFinished = nullptr;
  a->useCurrentFrom = useCurrent;
  a->fromValue = from;
  a->toValue = to;
  a->duration = duration;
  a->elapsedTime = 0;
  return a;
}

// In the forms without a start value the 0 is a placeholder: useCurrent makes Play replace it with
// the element's value at that moment, not at the factory call.
UIAnimation* UIAnimation::PositionX(engine::Object* t, float to, float d) { return Setup(t, Type::PositionX, 0, to, d, true); }
UIAnimation* UIAnimation::PositionX(engine::Object* t, float from, float to, float d) { return Setup(t, Type::PositionX, from, to, d, false); }
UIAnimation* UIAnimation::PositionY(engine::Object* t, float to, float d) { return Setup(t, Type::PositionY, 0, to, d, true); }
UIAnimation* UIAnimation::PositionY(engine::Object* t, float from, float to, float d) { return Setup(t, Type::PositionY, from, to, d, false); }
UIAnimation* UIAnimation::ScaleX(engine::Object* t, float to, float d) { return Setup(t, Type::ScaleX, 0, to, d, true); }
UIAnimation* UIAnimation::ScaleX(engine::Object* t, float from, float to, float d) { return Setup(t, Type::ScaleX, from, to, d, false); }
UIAnimation* UIAnimation::ScaleY(engine::Object* t, float to, float d) { return Setup(t, Type::ScaleY, 0, to, d, true); }
UIAnimation* UIAnimation::ScaleY(engine::Object* t, float from, float to, float d) { return Setup(t, Type::ScaleY, from, to, d, false); }
UIAnimation* UIAnimation::RotationZ(engine::Object* t, float to, float d) { return Setup(t, Type::RotationZ, 0, to, d, true); }
UIAnimation* UIAnimation::RotationZ(engine::Object* t, float from, float to, float d) { return Setup(t, Type::RotationZ, from, to, d, false); }
UIAnimation* UIAnimation::Width(engine::Object* t, float to, float d) { return Setup(t, Type::Width, 0, to, d, true); }
UIAnimation* UIAnimation::Width(engine::Object* t, float from, float to, float d) { return Setup(t, Type::Width, from, to, d, false); }
UIAnimation* UIAnimation::Height(engine::Object* t, float to, float d) { return Setup(t, Type::Height, 0, to, d, true); }
UIAnimation* UIAnimation::Height(engine::Object* t, float from, float to, float d) { return Setup(t, Type::Height, from, to, d, false); }
UIAnimation* UIAnimation::Alpha(engine::Object* e, float to, float d) { return Setup(e, Type::Alpha, 0, to, d, true); }
UIAnimation* UIAnimation::Alpha(engine::Object* e, float from, float to, float d) { return Setup(e, Type::Alpha, from, to, d, false); }

UIAnimation* UIAnimation::Color(engine::Graphic* graphic, engine::Color to, float d) {
  // A null graphic becomes a null target, which Setup logs and answers with null. The 0 and 1 are
  // not used for colours, since Apply blends fromColor and toColor by the eased progress directly.
  UIAnimation* a = Setup(graphic ? graphic->Owner() : nullptr, Type::Color, 0, 1, d, true);
  if (a) {
    a->graphic_ = graphic;
    a->toColor = to;
  }
  return a;
}

UIAnimation* UIAnimation::Color(engine::Graphic* graphic, engine::Color from, engine::Color to,
                                float d) {
  UIAnimation* a = Setup(graphic ? graphic->Owner() : nullptr, Type::Color, 0, 1, d, false);
  if (a) {
    a->graphic_ = graphic;
    a->fromColor = from;
    a->toColor = to;
  }
  return a;
}

// With d = 0.4 the text fades out for 0.2 s, changes while invisible, then fades in for 0.2 s.
// Only the second half is started here; the caller must Play the returned animator.
UIAnimation* UIAnimation::SwapText(engine::Text* text, std::string newText, float d) {
  if (!text) return Color(nullptr, engine::Color::White(), d);
  const engine::Color shown = text->GetColor();
  const engine::Color hidden = shown.WithAlpha(0);
  UIAnimation* a = Color(text, shown, hidden, d * 0.5f);
  if (!a) return nullptr;
  // The callback runs later, when the text may be gone, so it holds a checked reference instead of
  // the raw pointer.
  engine::UiRef<engine::Text> ref = text;
  a->OnAnimationFinished = [ref, newText = std::move(newText), shown, hidden, d](engine::Object*) {
    engine::Text* t = ref.Get();
    if (!t) return;
    t->SetText(newText);
    // This factory call resets the animator that is just finishing and clears its callback, so the
    // fade-in ends without triggering another swap.
    if (UIAnimation* back = Color(t, hidden, shown, d * 0.5f)) back->Play();
  };
  return a;
}

std::vector<UIAnimation*> UIAnimation::GetAnimationsById(engine::Object* element,
                                                         const std::string& id) {
  std::vector<UIAnimation*> out;
  if (!element) return out;
  for (UIAnimation* a : element->GetComponentsInChildren<UIAnimation>(true))
    if (a->id == id && !a->isDestroyed) out.push_back(a);
  return out;
}

void UIAnimation::PlayAllById(engine::Object* element, const std::string& id) {
  // The list is gathered before the first Play, since Play can add a CanvasGroup to an element.
  for (UIAnimation* a : GetAnimationsById(element, id)) a->Play();
}

void UIAnimation::StopAllById(engine::Object* element, const std::string& id) {
  for (UIAnimation* a : GetAnimationsById(element, id)) a->Stop();
}

UIAnimation* UIAnimation::GetAnimation(engine::Object* element, Type type) {
  return Get(element, type);
}

void UIAnimation::DestroyAllAnimations(engine::Object* element) {
  if (!element) return;
  for (size_t i = 0; i < element->ComponentCount(); ++i)
    if (auto* a = dynamic_cast<UIAnimation*>(element->ComponentAt(i)); a && !a->isDestroyed) {
      a->Stop();
      // Set before the removal so that Get and Play ignore this animator from here on.
      a->isDestroyed = true;
      element->DestroyComponent(a);
    }
}

// Must run before the start value is read, as CurrentValue and CurrentColor use the references
// cached here. A colour run without a bound graphic falls back to one on the owner; if there is
// none, Play gives up.
bool UIAnimation::PrepareTargets() {
  engine::Object* o = Owner();
  if (type == Type::Color) {
    if (!graphic_.Get()) graphic_ = o->GetComponent<engine::Graphic>();
    if (!graphic_.Get()) {
      engine::Log::Error("[UIAnimation] " + o->Name() + " has no graphic to colour");
      return false;
    }
  } else if (type == Type::Alpha) {
    if (!canvasGroup_.Get()) {
      canvasGroup_ = o->GetComponent<engine::CanvasGroup>();
      if (!canvasGroup_.Get()) {
        canvasGroup_ = o->AddComponent<engine::CanvasGroup>();
        addedCanvasGroup_ = true;
      }
    }
  }
  return true;
}

float UIAnimation::CurrentValue() const {
  const engine::RectTransform& rt = Owner()->Transform();
  switch (type) {
    case Type::PositionX: return rt.AnchoredPosition().x;
    case Type::PositionY: return rt.AnchoredPosition().y;
    case Type::ScaleX: return rt.LocalScale().x;
    case Type::ScaleY: return rt.LocalScale().y;
    case Type::RotationZ: return rt.Rotation();
    case Type::Width: return rt.Size().x;
    case Type::Height: return rt.Size().y;
    case Type::Alpha: return canvasGroup_.Get() ? canvasGroup_->GetAlpha() : 1.f;
    // Colour has no single number; Play reads its start through CurrentColor instead.
    case Type::Color: return 0;
  }
  return 0;
}

engine::Color UIAnimation::CurrentColor() const {
  return graphic_.Get() ? graphic_->GetColor() : engine::Color::White();
}

// At t = 0.5 EaseIn gives 0.125 (slow start) and EaseOut gives 1 - 0.125 = 0.875 (slow end).
float UIAnimation::Ease(float t) const {
  switch (style) {
    case Style::Linear: return t;
    case Style::EaseIn: return t * t * t;
    case Style::EaseOut: {
      const float u = 1 - t;
      return 1 - u * u * u;
    }
    case Style::Custom: return animationCurve.Evaluate(t);
  }
  return t;
}

void UIAnimation::Apply(float t) {
  const float e = Ease(t);
  engine::RectTransform& rt = Owner()->Transform();
  // From 0 to 100 with EaseOut, t = 0.5 yields 87.5.
  const float v = engine::Lerp(fromValue, toValue, e);
  switch (type) {
    // The other axis is read back at each write, so an X and a Y animator can run on one element
    // together.
    case Type::PositionX: rt.SetAnchoredPosition({v, rt.AnchoredPosition().y}); break;
    case Type::PositionY: rt.SetAnchoredPosition({rt.AnchoredPosition().x, v}); break;
    case Type::ScaleX: rt.SetLocalScale({v, rt.LocalScale().y}); break;
    case Type::ScaleY: rt.SetLocalScale({rt.LocalScale().x, v}); break;
    case Type::RotationZ: rt.SetRotation(v); break;
    case Type::Width: rt.SetWidth(v); break;
    case Type::Height: rt.SetHeight(v); break;
    case Type::Alpha:
      if (engine::CanvasGroup* g = canvasGroup_.Get()) g->SetAlpha(v);
      break;
    case Type::Color:
      if (engine::Graphic* g = graphic_.Get()) g->SetColor(engine::Color::Lerp(fromColor, toColor, e));
      break;
  }
}

void UIAnimation::Play() {
  if (isDestroyed || !PrepareTargets()) return;
  if (useCurrentFrom) {
    if (type == Type::Color)
      fromColor = CurrentColor();
    else
      fromValue = CurrentValue();
  }
  // Comes after the start value is known and before any delay, so the element already shows that
  // value while it waits.
  if (startOnFirstFrame) Apply(0);
  elapsedTime = 0;
  if (startDelay > 0) {
    isPlaying = false;
    delayPending_ = true;
    delayLeft_ = startDelay;
  } else {
    delayPending_ = false;
    isPlaying = true;
  }
}

// Leaves elapsedTime and the element's value alone and skips the callback. A later Play starts
// again from zero rather than resuming.
void UIAnimation::Stop() {
  isPlaying = false;
  delayPending_ = false;
}

void UIAnimation::Start() {
  if (playOnStart) Play();
}

void UIAnimation::Update() {
  if (delayPending_) {
    delayLeft_ -= engine::Time::Delta();
    if (delayLeft_ > 0) return;
    delayPending_ = false;
    isPlaying = true;
    elapsedTime = 0;
    // The run begins on the next frame, and time beyond the delay is not carried over: a 0.1 s
    // delay met by a 0.25 s frame still starts at elapsedTime 0.
    return;
  }
  if (!isPlaying) return;
  elapsedTime += engine::Time::Delta();
  // The clamp makes the last step land exactly on the end value: 0.35 s into a 0.3 s run gives t =
  // 1. A duration of 0 or less skips the division and ends at once.
  const float t = duration <= 0 ? 1.f : std::min(elapsedTime, duration) / duration;
  Apply(t);
  if (elapsedTime >= duration) Finish();
}

void UIAnimation::Finish() {
  isPlaying = false;
  switch (loopType) {
    case LoopType::None: {
      if (destroyOnFinish) {
        // Flagged before the callback runs, so a factory call inside it gets a new animator.
        isDestroyed = true;
        Owner()->DestroyComponent(this);
      }
      // The callback may set up the next run on this very animator.
      // The callback may set the animator up again (a factory call); then its own settings stay.
      auto finished = std::move(OnAnimationFinished);
      // The callback runs from a local because Setup clears this member, which would otherwise
      // destroy the function while it executes.
      OnAnimationFinished = nullptr;
      const unsigned setups = setupCount_;
      if (finished) finished(Owner());
      // Put back so that a later plain Play reports its end too, unless the callback set up a new
      // run or installed its own successor.
      if (setups == setupCount_ && !OnAnimationFinished) OnAnimationFinished = std::move(finished);
      break;
    }
    // Looping goes through Play, so startDelay applies before each pass; the finish callback is
    // not called.
    case LoopType::Repeat: Play(); break;
    case LoopType::Reverse:
      // Otherwise Play would overwrite the swapped start value. A 0 to 100 run continues as 100 to
      // 0, then 0 to 100 again.
      useCurrentFrom = false;
      std::swap(fromValue, toValue);
      std::swap(fromColor, toColor);
      Play();
      break;
  }
}

}  // namespace Vesk
