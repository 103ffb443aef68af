#pragma once
// Creating and running tweens. Every factory returns the new tween for chaining settings:
//   Tweens::Scale(icon, 1.2f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.5f).OnComplete(done);
// A tween starts with the next Tweens::Tick (the app calls Tweens::Update once a frame in the
// AfterUpdate phase). The shortcuts on an Object animate its RectTransform, use the object as the
// target for Kill and die with it. Fade and ColorTo accept any type offering
// `float GetAlpha() const; void SetAlpha(float)` or `Color GetColor() const; void SetColor(Color)`;
// components among them die with their component.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenValue.h"
#include "engine/core/Math.h"

namespace engine {

class Object;

namespace Tweens {

// --- generic values (an empty lifeWatch binds the tween to nothing) ---
/// Animates the value behind `getter`/`setter` to `endValue` in `duration` seconds.
Tween& To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
          float duration, std::weak_ptr<char> lifeWatch = {}, const void* target = nullptr);
Tween& To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 endValue,
          float duration, std::weak_ptr<char> lifeWatch = {}, const void* target = nullptr);
Tween& To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
          float duration, std::weak_ptr<char> lifeWatch = {}, const void* target = nullptr);
/// Low level: a tween on `target` through plain function accessors (no allocation).
Tween& Raw(void* target, const void* key, std::weak_ptr<char> lifeWatch, TweenValueType type,
           TweenRawGetter get, TweenRawSetter set, TweenValue endValue, float duration);

// --- RectTransform shortcuts ---
/// Anchored position to `to`.
Tween& Move(Object* obj, Vec2 to, float duration);
Tween& MoveX(Object* obj, float x, float duration);
Tween& MoveY(Object* obj, float y, float duration);
/// Moves so the pivot lands on `canvasPoint` (resolved when the tween starts).
Tween& MoveWorld(Object* obj, Vec2 canvasPoint, float duration);
/// Local scale to `to`.
Tween& Scale(Object* obj, Vec2 to, float duration);
Tween& Scale(Object* obj, float to, float duration);
Tween& ScaleX(Object* obj, float to, float duration);
Tween& ScaleY(Object* obj, float to, float duration);
/// Rotation to `degrees` (counter-clockwise).
Tween& Rotate(Object* obj, float degrees, float duration);
/// Size to `size`, keeping the anchors.
Tween& Size(Object* obj, Vec2 size, float duration);
Tween& Width(Object* obj, float width, float duration);
Tween& Height(Object* obj, float height, float duration);

// --- punches: swing by `punch` around the start and come back to it exactly ---
// `vibrato` is swings per second; `elasticity` (0..1) how far each swing goes past the start.
// Punches, shakes and back-and-forth (Yoyo, even loop count) tweens all rest at their start: one
// begun while another of them drives the same value takes that one's resting value instead of
// the mid-swing value, and one killed before its end puts the value back at rest, so repeated or
// overlapping swings never make an element grow or drift.
Tween& PunchScale(Object* obj, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween& PunchScale(Object* obj, float punch, float duration, int vibrato = 10, float elasticity = 1);
Tween& PunchPosition(Object* obj, Vec2 punch, float duration, int vibrato = 10,
                     float elasticity = 1);
Tween& PunchRotation(Object* obj, float punch, float duration, int vibrato = 10,
                     float elasticity = 1);

// --- shakes: random jitter (from engine::Random) of up to `strength`, ending at the start ---
// `vibrato` is jitters per second; `randomness` (0..180 degrees) how far each jitter's direction
// strays from straight back; `fadeOut` shrinks the jitter to nothing over the duration.
Tween& ShakePosition(Object* obj, Vec2 strength, float duration, int vibrato = 10,
                     float randomness = 90, bool fadeOut = true);
Tween& ShakePosition(Object* obj, float strength, float duration, int vibrato = 10,
                     float randomness = 90, bool fadeOut = true);
Tween& ShakeScale(Object* obj, Vec2 strength, float duration, int vibrato = 10,
                  float randomness = 90, bool fadeOut = true);
Tween& ShakeScale(Object* obj, float strength, float duration, int vibrato = 10,
                  float randomness = 90, bool fadeOut = true);
Tween& ShakeRotation(Object* obj, float strength, float duration, int vibrato = 10,
                     float randomness = 90, bool fadeOut = true);

// --- fades and colours on any type with the accessors named above ---
namespace detail {
template <class T>
std::weak_ptr<char> WatchOf(T* target) {
  if constexpr (requires { target->LifeWatch(); }) return target->LifeWatch();
  else return {};
}
template <class T>
TweenValue GetAlphaOf(void* p) { return TweenValue::Of(static_cast<T*>(p)->GetAlpha()); }
template <class T>
void SetAlphaOf(void* p, const TweenValue& v) { static_cast<T*>(p)->SetAlpha(v.AsFloat()); }
template <class T>
TweenValue GetColorOf(void* p) { return TweenValue::Of(static_cast<T*>(p)->GetColor()); }
template <class T>
void SetColorOf(void* p, const TweenValue& v) { static_cast<T*>(p)->SetColor(v.AsColor()); }
Tween& NullTarget(const char* what);
}  // namespace detail

/// Opacity of `target` to `to`.
template <class T>
Tween& Fade(T* target, float to, float duration) {
  if (!target) return detail::NullTarget("Fade");
  return Raw(target, target, detail::WatchOf(target), TweenValueType::Float,
             &detail::GetAlphaOf<T>, &detail::SetAlphaOf<T>, TweenValue::Of(to), duration);
}
/// Colour of `target` to `to` (all four channels).
template <class T>
Tween& ColorTo(T* target, Color to, float duration) {
  if (!target) return detail::NullTarget("ColorTo");
  return Raw(target, target, detail::WatchOf(target), TweenValueType::Color,
             &detail::GetColorOf<T>, &detail::SetColorOf<T>, TweenValue::Of(to), duration);
}

// --- sequences ---
/// A new empty sequence.
engine::Sequence& Sequence();

// --- management ---
/// Kills every running tween whose target is `target` (completing them first when `complete`);
/// returns how many. Tweens inside sequences are reached through their sequence only.
int Kill(const void* target, bool complete = false);
/// The same for every tween with this id.
int KillById(std::string_view id, bool complete = false);
/// True when a running tween has this target.
bool IsTweening(const void* target);
/// Advances every running tween: unscaled ones by `unscaledDt`, the rest by `scaledDt`.
void Tick(float scaledDt, float unscaledDt);
/// Tick with this frame's times (engine::Time); the AfterUpdate hook.
void Update();
/// Running tweens and sequences (tweens inside sequences are not counted).
int Count();
/// Ends every tween silently.
void Clear();

}  // namespace Tweens
}  // namespace engine
