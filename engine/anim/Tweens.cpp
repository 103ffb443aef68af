/*
 * Passes the tween functions on to the TweenManager that Get returns and keeps no state here. The
 * To overloads and Raw hand over accessors, an end value and a lifetime watch; the rest control
 * tweens by target or id, or drive time through Tick. A null argument to Raw or a null shortcut
 * target ends in the manager's Dead, so callers still receive a Tween reference to chain on.
 */
#include "engine/anim/Tweens.h"

#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/core/Time.h"

namespace engine::Tweens {

namespace {
TweenManager& M() { return TweenManager::Get(); }
}  // namespace

Tween& To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
          float duration, std::weak_ptr<char> lifeWatch, const void* target) {
  return M().NewFunc(std::move(getter), std::move(setter), endValue, duration, lifeWatch, target);
}

Tween& To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 endValue,
          float duration, std::weak_ptr<char> lifeWatch, const void* target) {
  return M().NewFunc(std::move(getter), std::move(setter), endValue, duration, lifeWatch, target);
}

Tween& To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
          float duration, std::weak_ptr<char> lifeWatch, const void* target) {
  return M().NewFunc(std::move(getter), std::move(setter), endValue, duration, lifeWatch, target);
}

Tween& Raw(void* target, const void* key, std::weak_ptr<char> lifeWatch, TweenValueType type,
           TweenRawGetter get, TweenRawSetter set, TweenValue endValue, float duration) {
  // The accessors are bare function pointers, so a null one is turned away before a tween could
  // call it; key goes through unchecked.
  if (!target || !get || !set) return M().Dead("Raw: the target or an accessor is null");
  return M().NewRaw(target, key, lifeWatch, type, get, set, endValue, duration);
}

Tween& detail::NullTarget(const char* what) {
  return M().Dead(std::string(what) + ": the target is null");
}

// The return type is qualified because inside Tweens the plain name Sequence is this function.
engine::Sequence& Sequence() { return M().NewSequence(); }

int Kill(const void* target, bool complete) { return M().Kill(target, complete); }
int KillById(std::string_view id, bool complete) { return M().KillById(id, complete); }
bool IsTweening(const void* target) { return M().IsTweening(target); }
void Tick(float scaledDt, float unscaledDt) { M().Tick(scaledDt, unscaledDt); }
void Update() { M().Tick(Time::Delta(), Time::UnscaledDelta()); }
int Count() { return M().Count(); }
void Clear() { M().Clear(); }

}  // namespace engine::Tweens
