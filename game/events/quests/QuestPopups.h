#pragma once
// Puts the mini quests into the game scene: their dialogs, the board's quest hooks, and a check of
// the stored quest.
namespace Vesk {
class PopupManager;
}
namespace engine {
class Object;
}

namespace Quillo {

/// Builds and registers "MiniQuest1Popup", "QuestCompletePopup", "MiniQuest1EndPopup" and the
/// three introductions under `popupParent` (before the placeholders are added).
void RegisterQuestPopups(Vesk::PopupManager& manager, engine::Object* popupParent);

}  // namespace Quillo
