/*
 * Builds the six dialogs of the bonus words and the dictionary, one instance each, and registers
 * every one with the popup manager under the id its class declares.
 */
#include "game/ui/popups/BonusWordPopups.h"

#include "game/framework/PopupManager.h"
#include "game/ui/popups/DictionaryPopup.h"
#include "game/ui/popups/ExtraWordPopup.h"
#include "game/ui/popups/NoInternetPopup.h"
#include "game/ui/popups/RewardCoinBonusWordNew.h"
#include "game/ui/popups/RewardCoinBonusWordNewV2.h"
#include "game/ui/popups/RewardCoinBonusWordV2Purchase.h"

namespace Quillo {

void RegisterBonusWordPopups(Vesk::PopupManager& manager, engine::Object* popupParent) {
  // The parent is settled once for all six, since the builders create their root as a child of it
  // straight away. A null popupParent selects the manager's own object.
  engine::Object* parent = popupParent ? popupParent : manager.Owner();
  manager.Register(RewardCoinBonusWordNew::kPopupId, RewardCoinBonusWordNew::Build(parent));
  manager.Register(RewardCoinBonusWordNewV2::kPopupId, RewardCoinBonusWordNewV2::Build(parent));
  manager.Register(RewardCoinBonusWordV2Purchase::kPopupId, RewardCoinBonusWordV2Purchase::Build(parent));
  manager.Register(ExtraWordPopup::kPopupId, ExtraWordPopup::Build(parent));
  manager.Register(DictionaryPopup::kPopupId, DictionaryPopup::Build(parent));
  manager.Register(NoInternetPopup::kPopupId, NoInternetPopup::Build(parent));
}

}  // namespace Quillo
