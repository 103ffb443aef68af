#pragma once
// The dialogs of the bonus words and the dictionary: the payout dialogs, the bought jar, the word
// lists and the notice shown instead of them without a connection.
namespace engine {
class Object;
}
namespace Vesk {
class PopupManager;
}

namespace Quillo {

/// Builds "RewardCoinBonusWordNew", "RewardCoinBonusWordNewV2", "RewardCoinBonusWordV2Purchase",
/// "ExtraWordPopup", "DictionaryPopup" and "NoInternet" under `popupParent` and registers them with `manager` (before its placeholders).
void RegisterBonusWordPopups(Vesk::PopupManager& manager, engine::Object* popupParent);

}  // namespace Quillo
