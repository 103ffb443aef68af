/*
 * Configures a spotlight introduction for the rewarded-video button, which it reaches through the
 * UI controller rather than the game controller.
 */
#include "game/ui/tutorials/IntroRewardButtonInGamePopup.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/services/ads/RewardAdButton.h"
#include "game/ui/UIController.h"

namespace Quillo {

IntroRewardButtonInGamePopup* IntroRewardButtonInGamePopup::Build(engine::Object* parent) {
  auto* popup = CreateRoot(parent, kPopupId)->AddComponent<IntroRewardButtonInGamePopup>();
  popup->BuildLook(false);
  popup->messageKey = "Key.IntroRewardButton.Content";
  popup->findTarget = []() -> engine::Object* {
    UIController* ui = UIController::Instance();
    // The controller holds only the object around the button, so the lookup goes through its
    // RewardAdButton component; a holder without that component gives null.
    engine::Object* holder = ui ? ui->btnAdToReward.Get() : nullptr;
    RewardAdButton* reward = holder ? holder->GetComponent<RewardAdButton>() : nullptr;
    engine::Button* button = reward ? reward->button.Get() : nullptr;
    return button ? button->Owner() : nullptr;
  };
  return popup;
}

}  // namespace Quillo
