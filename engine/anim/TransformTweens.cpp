// The RectTransform shortcuts of Tweens: plain accessor functions on an Object, so creating and
// running them allocates nothing.
#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"

namespace engine::Tweens {

namespace {

// The void pointer must hold the Object* that Make, Punch or Shake passed on. There is no null
// check here because those three turn a null object away first.
RectTransform& Rt(void* o) { return static_cast<Object*>(o)->Transform(); }

// Each property has a getter and setter pair working on the same value. The setter's address also
// matters: Tween::CaptureStart passes it, with the target, to RunningReturner when it looks for
// another swing on the same value. Two tweens of one property should therefore share one setter.
TweenValue GetPos(void* o) { return TweenValue::Of(Rt(o).AnchoredPosition()); }
void SetPos(void* o, const TweenValue& v) { Rt(o).SetAnchoredPosition(v.AsVec2()); }
TweenValue GetPosX(void* o) { return TweenValue::Of(Rt(o).AnchoredPosition().x); }
void SetPosX(void* o, const TweenValue& v) {
  // Reads y afresh at each write instead of remembering it, so a MoveX and a MoveY can run on one
  // object together without undoing each other's axis.
  Rt(o).SetAnchoredPosition({v.AsFloat(), Rt(o).AnchoredPosition().y});
}
TweenValue GetPosY(void* o) { return TweenValue::Of(Rt(o).AnchoredPosition().y); }
void SetPosY(void* o, const TweenValue& v) {
  Rt(o).SetAnchoredPosition({Rt(o).AnchoredPosition().x, v.AsFloat()});
}
TweenValue GetScale(void* o) { return TweenValue::Of(Rt(o).LocalScale()); }
void SetScale(void* o, const TweenValue& v) { Rt(o).SetLocalScale(v.AsVec2()); }
TweenValue GetScaleX(void* o) { return TweenValue::Of(Rt(o).LocalScale().x); }
void SetScaleX(void* o, const TweenValue& v) {
  // Keeps the current y scale for the same reason as SetPosX keeps y: ScaleX and ScaleY may
  // overlap.
  Rt(o).SetLocalScale({v.AsFloat(), Rt(o).LocalScale().y});
}
TweenValue GetScaleY(void* o) { return TweenValue::Of(Rt(o).LocalScale().y); }
void SetScaleY(void* o, const TweenValue& v) {
  Rt(o).SetLocalScale({Rt(o).LocalScale().x, v.AsFloat()});
}
TweenValue GetRotation(void* o) { return TweenValue::Of(Rt(o).Rotation()); }
void SetRotation(void* o, const TweenValue& v) { Rt(o).SetRotation(v.AsFloat()); }
TweenValue GetSize(void* o) { return TweenValue::Of(Rt(o).Size()); }
void SetSize(void* o, const TweenValue& v) { Rt(o).SetSize(v.AsVec2()); }
TweenValue GetWidth(void* o) { return TweenValue::Of(Rt(o).Size().x); }
void SetWidth(void* o, const TweenValue& v) { Rt(o).SetWidth(v.AsFloat()); }
TweenValue GetHeight(void* o) { return TweenValue::Of(Rt(o).Size().y); }
void SetHeight(void* o, const TweenValue& v) { Rt(o).SetHeight(v.AsFloat()); }

// The anchored position that puts the pivot on a canvas point (the math of SetWorldPosition).
TweenValue WorldToAnchored(void* o, const TweenValue& canvasPoint) {
  // Called through mapEnd_, for a plain move when the tween starts, after any delay. The result is
  // fixed from then on: if the parent moves during the tween, the target point is not worked out
  // again.
  Object* obj = static_cast<Object*>(o);
  const RectTransform& rt = obj->Transform();
  // For an object without a parent the canvas point is used as it is.
  Vec2 inParent = canvasPoint.AsVec2();
  if (const Object* p = obj->Parent()) inParent = p->Transform().WorldToLocal(inParent);
  Vec2 current = rt.LocalToParent().Apply({0, 0});
  // Shifts the anchored position by the distance the pivot still has to travel in the parent's
  // space. With the pivot at (120, 40), a target of (300, 100) and an anchored position of (20,
  // -10), the shift is (180, 60) and the result (200, 50).
  return TweenValue::Of(rt.AnchoredPosition() + (inParent - current));
}

// Shared by the plain shortcuts; `what` serves only the message for a null object. `end` is in the
// units of the getter and setter, unless mapEnd is given to convert it.
Tween& Make(const char* what, Object* obj, TweenValueType type, TweenRawGetter get,
            TweenRawSetter set, TweenValue end, float duration, TweenEndMapper mapEnd = nullptr) {
  TweenManager& m = TweenManager::Get();
  // A tween is returned even for a null object, so the settings a caller chains on the result
  // still have something to act on.
  if (!obj) return m.Dead(std::string(what) + ": the target object is null");
  // The life watch goes along because the accessors follow a raw pointer: the tween has to be able
  // to notice that the object is gone before it reads or writes.
  return m.NewRaw(obj, obj, obj->LifeWatch(), type, get, set, end, duration, mapEnd);
}

// Like Make, but `punch` is an offset from the value found at the start and not an end value, so
// there is nothing to map.
Tween& Punch(const char* what, Object* obj, TweenValueType type, TweenRawGetter get,
             TweenRawSetter set, TweenValue punch, float duration, int vibrato, float elasticity) {
  TweenManager& m = TweenManager::Get();
  if (!obj) return m.Dead(std::string(what) + ": the target object is null");
  return m.NewPunch(obj, obj, obj->LifeWatch(), type, get, set, punch, duration, vibrato,
                    elasticity);
}

// `dims` has to fit `type`: the Vec2 properties below pass 2 and the rotation passes 1.
Tween& Shake(const char* what, Object* obj, TweenValueType type, TweenRawGetter get,
             TweenRawSetter set, TweenValue strength, int dims, float duration, int vibrato,
             float randomness, bool fadeOut) {
  TweenManager& m = TweenManager::Get();
  if (!obj) return m.Dead(std::string(what) + ": the target object is null");
  return m.NewShake(obj, obj, obj->LifeWatch(), type, get, set, strength, dims, duration,
                    vibrato, randomness, fadeOut);
}

constexpr TweenValueType kF = TweenValueType::Float;
constexpr TweenValueType kV = TweenValueType::Vec2;

}  // namespace

// The target is an anchored position, relative to the object's anchors. Use MoveWorld for a point
// on the canvas.
Tween& Move(Object* obj, Vec2 to, float d) { return Make("Move", obj, kV, GetPos, SetPos, TweenValue::Of(to), d); }
Tween& MoveX(Object* obj, float x, float d) { return Make("MoveX", obj, kF, GetPosX, SetPosX, TweenValue::Of(x), d); }
Tween& MoveY(Object* obj, float y, float d) { return Make("MoveY", obj, kF, GetPosY, SetPosY, TweenValue::Of(y), d); }
Tween& MoveWorld(Object* obj, Vec2 p, float d) {
  // Animates the anchored position just as Move does. Only the end value differs: p stays a canvas
  // point until WorldToAnchored converts it.
  return Make("MoveWorld", obj, kV, GetPos, SetPos, TweenValue::Of(p), d, WorldToAnchored);
}
Tween& Scale(Object* obj, Vec2 to, float d) { return Make("Scale", obj, kV, GetScale, SetScale, TweenValue::Of(to), d); }
// Naming Vec2 selects the overload above, so uniform scaling shares its accessors.
Tween& Scale(Object* obj, float to, float d) { return Scale(obj, Vec2{to, to}, d); }
Tween& ScaleX(Object* obj, float to, float d) { return Make("ScaleX", obj, kF, GetScaleX, SetScaleX, TweenValue::Of(to), d); }
Tween& ScaleY(Object* obj, float to, float d) { return Make("ScaleY", obj, kF, GetScaleY, SetScaleY, TweenValue::Of(to), d); }
Tween& Rotate(Object* obj, float deg, float d) { return Make("Rotate", obj, kF, GetRotation, SetRotation, TweenValue::Of(deg), d); }
Tween& Size(Object* obj, Vec2 s, float d) { return Make("Size", obj, kV, GetSize, SetSize, TweenValue::Of(s), d); }
Tween& Width(Object* obj, float w, float d) { return Make("Width", obj, kF, GetWidth, SetWidth, TweenValue::Of(w), d); }
Tween& Height(Object* obj, float h, float d) { return Make("Height", obj, kF, GetHeight, SetHeight, TweenValue::Of(h), d); }

Tween& PunchScale(Object* obj, Vec2 punch, float d, int vibrato, float elasticity) {
  return Punch("PunchScale", obj, kV, GetScale, SetScale, TweenValue::Of(punch), d, vibrato, elasticity);
}
Tween& PunchScale(Object* obj, float punch, float d, int vibrato, float elasticity) {
  return PunchScale(obj, Vec2{punch, punch}, d, vibrato, elasticity);
}
Tween& PunchPosition(Object* obj, Vec2 punch, float d, int vibrato, float elasticity) {
  // Uses the same accessors as Move, so the offset is in anchored units, and a Move running at the
  // same time writes the same value.
  return Punch("PunchPosition", obj, kV, GetPos, SetPos, TweenValue::Of(punch), d, vibrato, elasticity);
}
Tween& PunchRotation(Object* obj, float punch, float d, int vibrato, float elasticity) {
  return Punch("PunchRotation", obj, kF, GetRotation, SetRotation, TweenValue::Of(punch), d, vibrato,
               elasticity);
}

Tween& ShakePosition(Object* obj, Vec2 s, float d, int vibrato, float randomness, bool fadeOut) {
  // Both axes are shaken, each with its own strength from s.
  return Shake("ShakePosition", obj, kV, GetPos, SetPos, TweenValue::Of(s), 2, d, vibrato, randomness,
               fadeOut);
}
Tween& ShakePosition(Object* obj, float s, float d, int vibrato, float randomness, bool fadeOut) {
  return ShakePosition(obj, Vec2{s, s}, d, vibrato, randomness, fadeOut);
}
Tween& ShakeScale(Object* obj, Vec2 s, float d, int vibrato, float randomness, bool fadeOut) {
  return Shake("ShakeScale", obj, kV, GetScale, SetScale, TweenValue::Of(s), 2, d, vibrato, randomness,
               fadeOut);
}
Tween& ShakeScale(Object* obj, float s, float d, int vibrato, float randomness, bool fadeOut) {
  return ShakeScale(obj, Vec2{s, s}, d, vibrato, randomness, fadeOut);
}
Tween& ShakeRotation(Object* obj, float s, float d, int vibrato, float randomness, bool fadeOut) {
  // Rotation is a single float, hence one dimension and a strength in the same unit as Rotate's
  // angle.
  return Shake("ShakeRotation", obj, kF, GetRotation, SetRotation, TweenValue::Of(s), 1, d, vibrato,
               randomness, fadeOut);
}

}  // namespace engine::Tweens
