#pragma once
// A horizontal value slider: pressing or dragging moves the value to the pointer. The fill
// rectangle's right anchor and the handle's anchors follow the value (left to right).
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler {
  ENGINE_COMPONENT(Slider)
 public:
  float minValue = 0;
  float maxValue = 1;
  /// Rounds the value to whole numbers.
  bool wholeNumbers = false;
  /// Stretched from the left edge of its parent to the value.
  UiRef<Object> fillRect;
  /// Placed at the value along its parent; the parent is the area the pointer maps onto.
  UiRef<Object> handleRect;
  Signal<float> onValueChanged;

  float GetValue() const { return value_; }
  /// Sets the value (clamped, rounded when whole); `notify` raises onValueChanged when it changed.
  void SetValue(float v, bool notify = true);
  /// The value as 0..1 of the range.
  float NormalizedValue() const;
  void SetNormalizedValue(float n, bool notify = true);

  void OnEnable() override;
  void LateUpdate() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  bool UsesDragThreshold() const override { return false; }
  void OnCloned(const CloneMap& map) override;

 private:
  float Clamp(float v) const;
  void FollowPointer(Vec2 canvasPoint);
  void ShowValue();
  float value_ = 0;
  float shown_ = -1;  // normalized value the rectangles show
};

}  // namespace engine
