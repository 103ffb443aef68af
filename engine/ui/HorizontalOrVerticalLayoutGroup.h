#pragma once
// Lines children up in a row or a column, in child order (or reversed), with spacing. Along the
// line, children keep their own sizes unless the group controls them (then each gets its
// preferred size, shrunk towards its minimum when space is short and grown by its flexible share
// of what is left); across the line they keep their size or fill the group when controlled.
// `childForceExpand` gives every child a flexible share of at least 1.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  bool reverseArrangement = false;

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  size_t SettingsSignature() const override;

 private:
  void ChildSizes(Object* child, int axis, bool control, bool expand, float& min, float& pref, float& flex) const;
  bool vertical_;
};

}  // namespace engine
