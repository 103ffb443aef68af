/*
 * Builds one instance of each gift popup and registers it under its class's id; a null popupParent
 * makes the manager's own object the parent.
 */
#include "game/ui/gifts/GiftPopups.h"

#include "game/framework/PopupManager.h"
#include "game/ui/gifts/CoinReward222WordPopup.h"
#include "game/ui/gifts/CoinRewardSpecialPopup.h"

namespace Quillo {

void RegisterGiftPopups(Vesk::PopupManager& manager, engine::Object* popupParent) {
  engine::Object* parent = popupParent ? popupParent : manager.Owner();
  manager.Register(CoinRewardSpecialPopup::kPopupId, CoinRewardSpecialPopup::Build(parent));
  manager.Register(CoinReward222WordPopup::kPopupId, CoinReward222WordPopup::Build(parent));
}

}  // namespace Quillo
