/*
 * Merges the sizes an object's active components report for one axis, then lets its LayoutElement
 * override them. Group totals must already be computed for that axis, because they are read here
 * and not refreshed.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine {

LayoutSizes LayoutUtility::GetSizes(const Object* obj, int axis) {
  LayoutSizes s;
  const LayoutElement* le = nullptr;
  for (size_t i = 0; i < obj->ComponentCount(); ++i) {
    Component* c = obj->ComponentAt(i);
    if (!c->IsActiveAndEnabled()) continue;
    auto* u = AsUi(c);
    if (!u) continue;
    unsigned k = u->Kinds();
    if (k & kUiLayoutGroup) {
      auto* g = static_cast<LayoutGroup*>(u);
      s.min = std::max(s.min, g->TotalMin(axis));
      s.preferred = std::max(s.preferred, g->TotalPreferred(axis));
      s.flexible = std::max(s.flexible, g->TotalFlexible(axis));
    } else if (k & kUiText) {
      // Text adds a preferred size but no minimum, so a group may shrink it to 0 unless a
      // LayoutElement sets one.
      auto* t = static_cast<Text*>(u);
      s.preferred = std::max(s.preferred, axis == 0 ? t->PreferredWidth() : t->PreferredHeight());
    } else if ((k & kUiLayoutElement) && !le) {
      // With several enabled LayoutElements, the first in component order counts.
      le = static_cast<LayoutElement*>(u);
    }
  }
  if (le) {
    float mn = axis == 0 ? le->minWidth : le->minHeight;
    float pr = axis == 0 ? le->preferredWidth : le->preferredHeight;
    float fx = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
    if (mn >= 0) s.min = mn;
    if (pr >= 0) s.preferred = pr;
    if (fx >= 0) s.flexible = fx;
  }
  // Comes after the overrides, as they can break the order: a minimum of 120 over a preferred 100
  // raises preferred to 120.
  s.preferred = std::max(s.preferred, s.min);
  return s;
}

bool LayoutUtility::IgnoresLayout(const Object* obj) {
  if (!obj->ActiveSelf() || obj->IsDestroyed()) return true;
  auto* le = static_cast<LayoutElement*>(FindUi(obj, kUiLayoutElement));
  return le && le->ignoreLayout;
}

}  // namespace engine
