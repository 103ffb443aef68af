/*
 * Combines the groups on an object and its ancestors by walking up the parents until a visitor or
 * an `ignoreParentGroups` group stops it.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Object.h"

namespace engine {
namespace {
template <class Fn>
void ForGroupsUp(const Object* obj, Fn fn) {
  for (const Object* o = obj; o; o = o->Parent()) {
    auto* g = static_cast<CanvasGroup*>(FindUi(o, kUiCanvasGroup));
    if (!g) continue;
    // The ignoring group itself still counts; only those above it are skipped.
    if (!fn(*g) || g->ignoreParentGroups) return;
  }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const Object* obj) {
  float a = 1;
  ForGroupsUp(obj, [&](const CanvasGroup& g) {
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    a *= g.GetAlpha();
    return true;
  });
  return a;
}

bool CanvasGroup::AllowsInteraction(const Object* obj) {
  bool ok = true;
  ForGroupsUp(obj, [&](const CanvasGroup& g) {
    // Stopping at the first refusal keeps a permissive outer group from overwriting it.
    ok = g.interactable && g.blocksRaycasts;
    return ok;
  });
  return ok;
}

bool CanvasGroup::AllowsInteractable(const Object* obj) {
  bool ok = true;
  ForGroupsUp(obj, [&](const CanvasGroup& g) {
    ok = g.interactable;
    return ok;
  });
  return ok;
}

}  // namespace engine
