#pragma once
// A scrolling view: the content rectangle moves inside the viewport (give the viewport a RectMask)
// by dragging, keeps moving after the release and slows down (inertia), and is kept within bounds:
// Elastic lets it overshoot with resistance and springs back in `elasticity` seconds, Clamped stops
// at the edges. Drags that start on a button inside scroll the view instead of clicking it.
// Normalized positions run 0..1: horizontally 0 = left edge shown, vertically 1 = top edge shown.
#include "engine/core/Signal.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiRef.h"

namespace engine {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollRect : public UiBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  ENGINE_COMPONENT(ScrollRect)
 public:
  /// The moving rectangle; a child of the viewport.
  UiRef<Object> content;
  /// The visible window; this element when left empty.
  UiRef<Object> viewport;
  bool horizontal = false;
  bool vertical = true;
  ScrollMovement movementType = ScrollMovement::Elastic;
  /// Seconds the elastic return takes, roughly.
  float elasticity = 0.1f;
  bool inertia = true;
  /// Fraction of the speed left after one second of coasting.
  float decelerationRate = 0.135f;
  /// Raised with the normalized position whenever the content moved.
  Signal<Vec2> onValueChanged;

  Vec2 NormalizedPosition() const;
  /// Moves the content so the given normalized position shows; stops any movement.
  void SetNormalizedPosition(Vec2 n);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);
  /// Scrolls (at once, within bounds) so `item`, a descendant of the content, starts at the
  /// viewport's top (vertical) and left (horizontal) edge.
  void ScrollTo(const Object* item);
  Vec2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }

  void OnDisable() override;
  void LateUpdate() override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnCloned(const CloneMap& map) override;

 private:
  Object* View() const;
  /// Content and viewport rectangles in the viewport's local space.
  bool Bounds(Rect& view, Rect& contentBounds) const;
  /// How far the content must move (after moving by `delta`) to be back in bounds.
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 p);
  Vec2 ContentPosition() const;

  bool dragging_ = false;
  Vec2 velocity_{};
  Vec2 pointerStart_{};
  Vec2 contentStart_{};
  Vec2 prevPosition_{};
  bool havePrev_ = false;
  Vec2 lastNormalized_{-1, -1};
};

}  // namespace engine
