#pragma once
// Opacity and input switches for a whole subtree: the alpha multiplies into every descendant,
// `interactable` off disables the widgets below, `blocksRaycasts` off lets presses pass through.
// With `ignoreParentGroups` the groups above this one have no effect on its subtree.
#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class CanvasGroup : public UiBehaviour {
  ENGINE_COMPONENT(CanvasGroup)
 public:
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  float GetAlpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = Clamp01(a); }

  unsigned Kinds() const override { return kUiCanvasGroup; }

  /// Opacity of `obj` from the groups on it and above it (1 without groups).
  static float EffectiveAlpha(const Object* obj);
  /// Whether the groups on `obj` and above it allow interaction (interactable and blocking raycasts).
  static bool AllowsInteraction(const Object* obj);
  /// Whether the groups on `obj` and above it leave the widgets interactable.
  static bool AllowsInteractable(const Object* obj);

 private:
  float alpha_ = 1;
};

}  // namespace engine
