#pragma once
// The one-time gifts opened at level start: the level-13 gift and the 222-word gift.
namespace engine {
class Object;
}
namespace Vesk {
class PopupManager;
}

namespace Quillo {

/// Builds "CoinRewardSpecialPopup1" and "CoinReward222WordPopup" under `popupParent` and registers
/// them with `manager` (before its placeholders).
void RegisterGiftPopups(Vesk::PopupManager& manager, engine::Object* popupParent);

}  // namespace Quillo
