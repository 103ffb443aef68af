/*
 * Sends clicks to the screen manager's Back and fades the arrow as its switching signal reports
 * pages entering or leaving home.
 */
#include "game/framework/ScreenBackButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/ScreenManager.h"
#include "game/framework/UIAnimation.h"

namespace Vesk {

void ScreenBackButton::Awake() {
  if (auto* button = Owner()->GetComponent<engine::Button>())
    button->onClick.Connect(LifeWatch(), [] {
      if (ScreenManager* sm = ScreenManager::Instance()) sm->Back();
    });
  CG()->SetAlpha(0);
  CG()->blocksRaycasts = false;  // an invisible arrow takes no presses
  if (ScreenManager* sm = ScreenManager::Instance())
    sm->OnSwitchingScreens.Connect(LifeWatch(), [this](std::string from, std::string to) {
      OnSwitchingScreens(from, to);
    });
}

void ScreenBackButton::OnSwitchingScreens(const std::string& fromScreenId,
                                          const std::string& toScreenId) {
  ScreenManager* sm = ScreenManager::Instance();
  if (!sm) return;
  // Only switches into or out of home start a fade: with "main" as home, "main" to "game" fades in
  // and the reverse fades out. Between two other pages the arrow stays as it is.
  if (toScreenId == sm->HomeScreenId())
    Fade(1, 0);
  else if (fromScreenId == sm->HomeScreenId())
    Fade(0, 1);
}

void ScreenBackButton::Fade(float from, float to) {
  UIAnimation* anim = UIAnimation::Alpha(Owner(), from, to, fadeDuration);
  anim->style = UIAnimation::Style::EaseOut;
  anim->startOnFirstFrame = true;
  anim->Play();
  // Changed as the fade starts, so an arrow that is fading out already ignores presses.
  CG()->blocksRaycasts = to > 0;
}

}  // namespace Vesk
