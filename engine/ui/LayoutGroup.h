#pragma once
// Base of the layout groups, which place (and optionally size) their active children. A group
// computes its own minimum/preferred/flexible size from its children, so groups nest. Groups are
// laid out by the one layout pass a frame (UiLayout::Run), only when something they depend on
// changed: their settings, their own size, or their children (count, activity, sizes, texts).
#include <vector>

#include "engine/ui/LayoutController.h"

namespace engine {

class Object;

struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;
};

/// Where children sit when they do not fill the group.
enum class ChildAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class LayoutGroup : public LayoutController {
 public:
  LayoutGroup() = default;
  /// A copy keeps the settings; its children are gathered anew.
  LayoutGroup(const LayoutGroup& o) : LayoutController(o), padding(o.padding), childAlignment(o.childAlignment) {}

  Padding padding;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;

  /// Computes the group's own sizes along `axis` from its children (children first).
  virtual void CalculateLayoutInput(int axis) = 0;
  /// Places the children along `axis` inside the group's current rectangle.
  virtual void SetLayout(int axis) = 0;

  float TotalMin(int axis) const { return totalMin_[axis]; }
  float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
  float TotalFlexible(int axis) const { return totalFlexible_[axis]; }

  /// Refreshes the list of children the group arranges (active, not ignoring layout).
  void CollectChildren();
  const std::vector<Object*>& RectChildren() const { return children_; }

  size_t ComputeSignature() const override;
  unsigned Kinds() const override { return kUiLayoutGroup; }

 protected:
  /// Settings of the concrete group, for the signature.
  virtual size_t SettingsSignature() const = 0;
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  /// Start of the children's block along `axis` for a block of `requiredSpaceWithoutPadding`.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float AlignmentOnAxis(int axis) const;
  /// Moves `child` to `pos` (from the group's top/left edge) along `axis`, and sizes it when
  /// `size` >= 0. Children are anchored at the group's top-left corner.
  static void SetChildAlongAxis(Object* child, int axis, float pos, float size = -1);

 private:
  std::vector<Object*> children_;
  float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
};

}  // namespace engine
