/*
 * Builds the introduction and tip popups under one parent and registers each with the manager
 * under its id. A popup added here needs both steps: Build creates the object, and Register ties
 * it to the id.
 */
#include "game/ui/tutorials/TutorialPopups.h"

#include "game/framework/PopupManager.h"
#include "game/ui/tutorials/AllTipsPopup.h"
#include "game/ui/tutorials/IntroBonusWordPopup.h"
#include "game/ui/tutorials/IntroCharacterPopup.h"
#include "game/ui/tutorials/IntroDictionaryWordPopup.h"
#include "game/ui/tutorials/IntroHintPopup.h"
#include "game/ui/tutorials/IntroRewardButtonInGamePopup.h"
#include "game/ui/tutorials/IntroShuffleButtonPopup.h"
#include "game/ui/tutorials/TipsPopup.h"

namespace Quillo {

void RegisterTutorialPopups(Vesk::PopupManager& manager, engine::Object* popupParent) {
  // Without a given parent the popups go under the manager's own object.
  engine::Object* parent = popupParent ? popupParent : manager.Owner();
  manager.Register(IntroBonusWordPopup::kPopupId, IntroBonusWordPopup::Build(parent));
  manager.Register(IntroDictionaryWordPopup::kPopupId, IntroDictionaryWordPopup::Build(parent));
  manager.Register(IntroShuffleButtonPopup::kPopupId, IntroShuffleButtonPopup::Build(parent));
  manager.Register(IntroCharacterPopup::kPopupId, IntroCharacterPopup::Build(parent));
  manager.Register(IntroRewardButtonInGamePopup::kPopupId, IntroRewardButtonInGamePopup::Build(parent));
  // The hint introduction is built twice, as two separate objects under different ids, and the
  // flag tells the variants apart.
  manager.Register(IntroHintPopup::kPopupId, IntroHintPopup::Build(parent, false));
  manager.Register(IntroHintPopup::kTargetPopupId, IntroHintPopup::Build(parent, true));
  manager.Register(TipsPopup::kPopupId, TipsPopup::Build(parent));
  manager.Register(AllTipsPopup::kPopupId, AllTipsPopup::Build(parent));
}

}  // namespace Quillo
