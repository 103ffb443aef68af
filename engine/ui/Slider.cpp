/*
 * Maps pointer positions onto a number in a range and shows that number through the anchors of two
 * rectangles. A press or drag runs through FollowPointer, SetNormalizedValue and SetValue, which
 * stores the value, moves the rectangles and then reports the change. LateUpdate catches range
 * edits made directly through the public fields.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace engine {

float Slider::Clamp(float v) const {
  // Ordering the ends lets a range with minValue above maxValue work, since std::clamp needs lo <=
  // hi.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v, bool notify) {
  v = Clamp(v);
  if (v == value_) {
    ShowValue();
    return;
  }
  value_ = v;
  ShowValue();
  if (notify) onValueChanged.Emit(value_);
}

float Slider::NormalizedValue() const {
  if (maxValue == minValue) return 0;
  return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n, bool notify) { SetValue(Lerp(minValue, maxValue, Clamp01(n)), notify); }

void Slider::OnEnable() {
  value_ = Clamp(value_);
  ShowValue();
}

void Slider::LateUpdate() {
  // The range may be changed through the fields: keep the value and the rectangles in step.
  float v = Clamp(value_);
  if (v != value_) SetValue(v);
  // A range edit can shift the position without touching the value: 5 is 0.5 of 0..10 but 0.25 of
  // 0..20.
  if (NormalizedValue() != shown_) ShowValue();
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) FollowPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) FollowPointer(e.position);
}

void Slider::FollowPointer(Vec2 p) {
  const Object* area = Owner();
  if (Object* h = handleRect.Get(); h && h->Parent())
    area = h->Parent();
  else if (Object* f = fillRect.Get(); f && f->Parent())
    area = f->Parent();
  Rect r = area->Transform().LocalRect();
  if (r.w <= 0) return;
  Vec2 local = area->Transform().WorldToLocal(p);
  // With r.x = -100 and r.w = 200, a local x of 50 gives 150 / 200 = 0.75.
  SetNormalizedValue((local.x - r.x) / r.w);
}

void Slider::ShowValue() {
  float n = NormalizedValue();
  shown_ = n;
  if (Object* f = fillRect.Get()) {
    RectTransform& t = f->Transform();
    t.SetAnchorMin({0, t.AnchorMin().y});
    t.SetAnchorMax({n, t.AnchorMax().y});
  }
  if (Object* h = handleRect.Get()) {
    RectTransform& t = h->Transform();
    t.SetAnchorMin({n, t.AnchorMin().y});
    t.SetAnchorMax({n, t.AnchorMax().y});
  }
}

void Slider::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  fillRect.Remap(map);
  handleRect.Remap(map);
}

}  // namespace engine
