#pragma once
// The back arrow of the top bar: goes back one page when clicked, and fades out on the home page
// and in on every other page.
#include "game/framework/UIWidget.h"

namespace Vesk {

class ScreenBackButton : public UIWidget {
  ENGINE_COMPONENT(ScreenBackButton)
 public:
  /// Seconds of the fade in and out.
  float fadeDuration = 0.3f;

  void Awake() override;

 private:
  void OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId);
  void Fade(float from, float to);
};

}  // namespace Vesk
