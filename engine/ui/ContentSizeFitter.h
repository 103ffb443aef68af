#pragma once
// Sizes its own element to its minimum or preferred size per axis: from its layout group (a list
// that grows with its rows) or from its Text (a label that fits its words). Anchors stay; the
// size grows around the pivot.
#include "engine/ui/LayoutController.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public LayoutController {
  ENGINE_COMPONENT(ContentSizeFitter)
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  /// Applies the fit along `axis` (0 = width, 1 = height).
  void SetLayout(int axis);
  size_t ComputeSignature() const override;
  unsigned Kinds() const override { return kUiSizeFitter; }
};

}  // namespace engine
