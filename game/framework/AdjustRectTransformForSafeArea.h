#pragma once
// Fits a full-screen page into the device's safe area (clear of notches and system bars) when the
// page is first activated: each edge is inset by its own margin.
#include "game/framework/UIWidget.h"

namespace Vesk {

class AdjustRectTransformForSafeArea : public UIWidget {
  ENGINE_COMPONENT(AdjustRectTransformForSafeArea)
 public:
  /// Kept for pages that leave room for a banner; the fit does not read it.
  bool adjustForBannerAd = false;

  /// Stretches the page over its parent with the safe area's insets as margins (canvas units).
  void FitToSafeArea();

  void Awake() override;
};

}  // namespace Vesk
