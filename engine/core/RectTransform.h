#pragma once
// Placement of an element in its parent: anchors, pivot, size, position, scale and rotation, in
// canvas units with y growing downwards. Anchors and pivot are fractions of the parent's and the
// element's own rectangle ((0,0) top-left, (1,1) bottom-right). The element's local space has its
// origin at its pivot. World space is the canvas (1080 x 1920 reference units).
#include "engine/core/Math.h"

namespace engine {

class Object;

class RectTransform {
 public:
  explicit RectTransform(Object* owner) : owner_(owner) {}

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  /// Offset of the pivot from the point the anchors give.
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  /// Size minus the anchors' span.
  Vec2 SizeDelta() const { return sizeDelta_; }
  Vec2 LocalScale() const { return scale_; }
  /// Degrees, counter-clockwise.
  float Rotation() const { return rotation_; }

  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max) { SetAnchorMin(min); SetAnchorMax(max); }
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v);
  void SetLocalScale(Vec2 v);
  void SetRotation(float degrees);

  /// Fills the parent (anchors 0..1) with the given margins (left, top, right, bottom).
  void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
  /// Anchors and pivot at one point of the parent, with a fixed size and offset.
  void Place(Vec2 anchor, Vec2 size, Vec2 offset = {}, Vec2 pivot = {0.5f, 0.5f});
  /// Sets the size keeping the anchors (sizeDelta adjusted).
  void SetSize(Vec2 size);
  void SetWidth(float w) { SetSize({w, Size().y}); }
  void SetHeight(float h) { SetSize({Size().x, h}); }

  /// Current size in own units.
  Vec2 Size() const;
  /// Own rectangle in local space (origin at the pivot).
  Rect LocalRect() const;
  /// Local space → parent's local space.
  const Affine& LocalToParent() const;
  /// Local space → canvas.
  const Affine& LocalToWorld() const;
  /// Canvas point → local space.
  Vec2 WorldToLocal(Vec2 canvasPoint) const;
  Vec2 LocalToWorldPoint(Vec2 localPoint) const { return LocalToWorld().Apply(localPoint); }
  /// Canvas position of the pivot.
  Vec2 WorldPosition() const { return LocalToWorld().Apply({0, 0}); }
  /// Moves the element so its pivot lands on `canvasPoint`.
  void SetWorldPosition(Vec2 canvasPoint);
  /// Axis-aligned bounds of the element on the canvas.
  Rect WorldBounds() const;
  bool ContainsWorldPoint(Vec2 canvasPoint) const { return LocalRect().Contains(WorldToLocal(canvasPoint)); }

  /// Marks this element and its descendants for recomputation.
  void MarkDirty();

 private:
  void Recompute() const;

  Object* owner_;
  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{}, sizeDelta_{100, 100}, scale_{1, 1};
  float rotation_ = 0;

  mutable bool dirty_ = true;
  mutable Vec2 size_{};
  mutable Affine local_, world_;
};

/// The size of the root space (the canvas reference resolution).
Vec2 CanvasSize();
void SetCanvasSize(Vec2 size);

}  // namespace engine
