#pragma once
// The dialogs of the bonus words and the dictionary: the two payout dialogs and the word lists.
namespace engine {
class Object;
}
namespace Vesk {
class PopupManager;
}

namespace Quillo {

/// Builds "RewardCoinBonusWordNew", "RewardCoinBonusWordNewV2", "ExtraWordPopup" and
/// "DictionaryPopup" under `popupParent` and registers them with `manager` (before its placeholders).
void RegisterBonusWordPopups(Vesk::PopupManager& manager, engine::Object* popupParent);

}  // namespace Quillo
