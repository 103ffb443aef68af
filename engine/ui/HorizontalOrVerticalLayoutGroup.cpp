/*
 * Measures children in a row or column and then places them, one axis at a time. Along the line
 * sizes add up; across it the largest child decides. SetLayout reads the totals that
 * CalculateLayoutInput stored for the same axis, so that call has to come first, and both get
 * child sizes from ChildSizes so that they agree.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

size_t HorizontalOrVerticalLayoutGroup::SettingsSignature() const {
  size_t h = vertical_ ? 11 : 13;
  HashMix(h, HashFloat(spacing));
  HashMix(h, size_t(childControlWidth) | size_t(childControlHeight) << 1 | size_t(childForceExpandWidth) << 2 |
                 size_t(childForceExpandHeight) << 3 | size_t(reverseArrangement) << 4);
  return h;
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(Object* child, int axis, bool control, bool expand, float& min,
                                                 float& pref, float& flex) const {
  // An uncontrolled child reports its current size as both minimum and preferred, so it cannot be
  // shrunk.
  if (!control) {
    Vec2 s = child->Transform().Size();
    min = axis == 0 ? s.x : s.y;
    pref = min;
    flex = 0;
  } else {
    LayoutSizes ls = LayoutUtility::GetSizes(child, axis);
    min = ls.min;
    pref = ls.preferred;
    flex = ls.flexible;
  }
  if (expand) flex = std::max(flex, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
  float combinedPadding = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  // True when the axis runs across the line: the vertical axis of a row or the horizontal axis of
  // a column.
  bool alongOther = vertical_ != (axis == 1);
  float totalMin = combinedPadding, totalPref = combinedPadding, totalFlex = 0;
  const auto& kids = RectChildren();
  for (Object* c : kids) {
    float mn, pr, fx;
    ChildSizes(c, axis, control, expand, mn, pr, fx);
    if (alongOther) {
      totalMin = std::max(mn + combinedPadding, totalMin);
      totalPref = std::max(pr + combinedPadding, totalPref);
      totalFlex = std::max(fx, totalFlex);
    } else {
      totalMin += mn + spacing;
      totalPref += pr + spacing;
      totalFlex += fx;
    }
  }
  // The loop added a spacing after every child, one more than there are gaps.
  if (!alongOther && !kids.empty()) {
    totalMin -= spacing;
    totalPref -= spacing;
  }
  totalPref = std::max(totalMin, totalPref);
  SetLayoutInputForAxis(totalMin, totalPref, totalFlex, axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  Vec2 own = Owner()->Transform().Size();
  float size = axis == 0 ? own.x : own.y;
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float alignment = AlignmentOnAxis(axis);
  bool alongOther = vertical_ != (axis == 1);
  float innerSize = size - (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
  const auto& kids = RectChildren();
  auto visit = [&](auto fn) {
    if (reverseArrangement)
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) fn(*it);
    else
      for (Object* c : kids) fn(c);
  };
  if (alongOther) {
    visit([&](Object* c) {
      float mn, pr, fx;
      ChildSizes(c, axis, control, expand, mn, pr, fx);
      // With an inner size of 200, minimum 50 and preferred 120, a child gets 120, or the full 200
      // once it is flexible.
      float required = std::clamp(innerSize, mn, fx > 0 ? std::max(mn, size) : pr);
      float start = GetStartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(c, axis, start, required);
      } else {
        Vec2 cs = c->Transform().Size();
        float offsetInCell = (required - (axis == 0 ? cs.x : cs.y)) * alignment;
        SetChildAlongAxis(c, axis, start + offsetInCell);
      }
    });
    return;
  }
  float pos = axis == 0 ? padding.left : padding.top;
  float itemFlexMultiplier = 0;
  float surplus = size - TotalPreferred(axis);
  if (surplus > 0) {
    // With no flexible child to take the surplus, the whole line is shifted by the alignment.
    // Padding is left out of the size passed, as in the branch above.
    if (TotalFlexible(axis) == 0)
      pos = GetStartOffset(axis, TotalPreferred(axis) - (axis == 0 ? padding.left + padding.right
                                                                    : padding.top + padding.bottom));
    else
      itemFlexMultiplier = surplus / TotalFlexible(axis);
  }
  float minMaxLerp = 0;
  // Halfway between the totals gives 0.5, so each child sits midway between its minimum and
  // preferred size. The check avoids dividing by zero when both totals are equal.
  if (TotalMin(axis) != TotalPreferred(axis))
    minMaxLerp = Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
  visit([&](Object* c) {
    float mn, pr, fx;
    ChildSizes(c, axis, control, expand, mn, pr, fx);
    float childSize = Lerp(mn, pr, minMaxLerp) + fx * itemFlexMultiplier;
    if (control) {
      SetChildAlongAxis(c, axis, pos, childSize);
    } else {
      Vec2 cs = c->Transform().Size();
      // An uncontrolled child keeps its size and is aligned within its share: 60 in a share of
      // 100, centred, moves by 20.
      float offsetInCell = (childSize - (axis == 0 ? cs.x : cs.y)) * alignment;
      SetChildAlongAxis(c, axis, pos + offsetInCell);
    }
    // Advances by the share, not the child's own size, so later children stay clear of space given
    // to an uncontrolled one.
    pos += childSize + spacing;
  });
}

}  // namespace engine
