/*
 * Turns anchors, pivot, size, offset, rotation and scale into matrices on demand. Setters store a
 * field and flag the subtree through MarkDirty; the next getter runs Recompute, which asks the
 * parent for its rectangle and matrix and so brings the ancestors up to date first. Results stay
 * cached in mutable members until the next change. An element without a parent is laid out against
 * the canvas.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/Object.h"

namespace engine {
namespace {
Vec2 gCanvasSize{1080, 1920};
}

Vec2 CanvasSize() { return gCanvasSize; }
// Stores the size alone; cached layouts take it in at their next Recompute, after a MarkDirty.
void SetCanvasSize(Vec2 size) { gCanvasSize = size; }

// The early return is valid because Recompute cleans the ancestors before the element itself, so a
// clean element never sits below a dirty one.
void RectTransform::MarkDirty() {
  if (dirty_) return;  // a dirty element's descendants are dirty already
  dirty_ = true;
  for (size_t i = 0; i < owner_->ChildCount(); ++i) owner_->Child(i)->Transform().MarkDirty();
}

// The comparison spares a walk over the subtree when a value is set again unchanged.
#define SETTER(Name, field, Type)      \
  void RectTransform::Name(Type v) {   \
    if (field == v) return;            \
    field = v;                         \
    MarkDirty();                       \
  }
SETTER(SetAnchorMin, anchorMin_, Vec2)
SETTER(SetAnchorMax, anchorMax_, Vec2)
SETTER(SetPivot, pivot_, Vec2)
SETTER(SetAnchoredPosition, anchoredPosition_, Vec2)
SETTER(SetSizeDelta, sizeDelta_, Vec2)
SETTER(SetLocalScale, scale_, Vec2)
SETTER(SetRotation, rotation_, float)
#undef SETTER

void RectTransform::Stretch(float left, float top, float right, float bottom) {
  // In a parent 1000 wide, left 100 and right 20 give a size delta of -120, so the width is 880.
  // The offset of 40 moves the centre to 540, and the element spans 100 to 980.
  SetAnchors({0, 0}, {1, 1});
  SetPivot({0.5f, 0.5f});
  SetSizeDelta({-(left + right), -(top + bottom)});
  SetAnchoredPosition({(left - right) * 0.5f, (top - bottom) * 0.5f});
}

void RectTransform::Place(Vec2 anchor, Vec2 size, Vec2 offset, Vec2 pivot) {
  // Equal anchors span nothing, so the size delta is the size itself.
  SetAnchors(anchor, anchor);
  SetPivot(pivot);
  SetSizeDelta(size);
  SetAnchoredPosition(offset);
}

// A parent's rectangle starts at minus its pivot offset, for example {-50, -50, 100, 100} for a
// centred 100 x 100 element; the canvas starts at (0, 0).
static Rect ParentRect(const Object* owner) {
  if (const Object* p = owner->Parent()) return p->Transform().LocalRect();
  Vec2 c = CanvasSize();
  return {0, 0, c.x, c.y};
}

void RectTransform::SetSize(Vec2 size) {
  Rect pr = ParentRect(owner_);
  // With anchors 0..1 in a parent 500 wide, a width of 300 stores a delta of -200. The delta is
  // what is kept, so the size still follows later changes of the parent.
  Vec2 span{(anchorMax_.x - anchorMin_.x) * pr.w, (anchorMax_.y - anchorMin_.y) * pr.h};
  SetSizeDelta(size - span);
}

void RectTransform::Recompute() const {
  if (!dirty_) return;
  const Object* parent = owner_->Parent();
  Rect pr = ParentRect(owner_);
  Vec2 aMin{pr.x + anchorMin_.x * pr.w, pr.y + anchorMin_.y * pr.h};
  Vec2 aMax{pr.x + anchorMax_.x * pr.w, pr.y + anchorMax_.y * pr.h};
  size_ = (aMax - aMin) + sizeDelta_;
  // The pivot fraction also picks the reference point between the anchors. For a centred parent
  // 200 wide, anchors 0..1, delta -20, pivot 0.5 and offset 5, the width is 180 and the pivot
  // lands at -100 + 100 + 5 = 5.
  Vec2 pivotPos{aMin.x + (aMax.x - aMin.x) * pivot_.x + anchoredPosition_.x,
                aMin.y + (aMax.y - aMin.y) * pivot_.y + anchoredPosition_.y};
  // Read right to left: scale and rotate around the pivot, which is the local origin, then move it
  // into place.
  local_ = Affine::Translate(pivotPos) * Affine::Rotate(rotation_) * Affine::Scale(scale_);
  world_ = parent ? parent->Transform().LocalToWorld() * local_ : local_;
  dirty_ = false;
}

Vec2 RectTransform::Size() const {
  Recompute();
  return size_;
}

Rect RectTransform::LocalRect() const {
  Recompute();
  return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

const Affine& RectTransform::LocalToParent() const {
  Recompute();
  return local_;
}

const Affine& RectTransform::LocalToWorld() const {
  Recompute();
  return world_;
}

// The inverse is computed on each call. A zero scale in the chain has no inverse, and the point
// then comes back unchanged.
Vec2 RectTransform::WorldToLocal(Vec2 p) const { return LocalToWorld().Inverse().Apply(p); }

void RectTransform::SetWorldPosition(Vec2 canvasPoint) {
  Vec2 inParent = canvasPoint;
  if (const Object* p = owner_->Parent()) inParent = p->Transform().WorldToLocal(canvasPoint);
  // The offset is added directly to the pivot position in parent space, so adding the remaining
  // distance there lands exactly, whatever the anchors are.
  Vec2 current = LocalToParent().Apply({0, 0});
  SetAnchoredPosition(anchoredPosition_ + (inParent - current));
}

Rect RectTransform::WorldBounds() const {
  Rect r = LocalRect();
  const Affine& w = LocalToWorld();
  // Under rotation any corner can be the extreme one, so all four are transformed; a 100 x 100
  // square turned 45 degrees has bounds about 141 wide.
  Vec2 pts[4] = {w.Apply({r.x, r.y}), w.Apply({r.x + r.w, r.y}), w.Apply({r.x, r.y + r.h}),
                 w.Apply({r.x + r.w, r.y + r.h})};
  float x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
  for (auto& p : pts) {
    x0 = std::fmin(x0, p.x); y0 = std::fmin(y0, p.y);
    x1 = std::fmax(x1, p.x); y1 = std::fmax(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
