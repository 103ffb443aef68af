/*
 * Connects the quests to the scene: two dialogs with classes of their own, four notices built from
 * a table, the board's two hooks, and last the check of the stored quest. The hooks are static
 * members of WordBoardGrid, so setting them needs no grid object.
 */
#include "game/events/quests/QuestPopups.h"

#include "game/events/MiniQuest1CompletePopup.h"
#include "game/events/MiniQuest1Popup.h"
#include "game/events/MiniQuestButton.h"
#include "game/events/quests/QuestMessagePopup.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/board/WordBoardGrid.h"
#include "game/puzzle/controller/GameController.h"

namespace Quillo {

void RegisterQuestPopups(Vesk::PopupManager& manager, engine::Object* parent) {
  manager.Register(MiniQuest1Popup::kPopupId, MiniQuest1Popup::Build(parent));
  manager.Register(MiniQuest1CompletePopup::kPopupId, MiniQuest1CompletePopup::Build(parent));
  // One row describes one notice, so a further notice of this sort needs only another row.
  struct Notice {
    const char *id, *emoji, *title, *content;
  };
  static constexpr Notice kNotices[] = {
      {"MiniQuest1EndPopup", "\xE2\x8C\x9B", "Key.MiniQuestEnd.Title", "Key.MiniQuestEnd.Content"},
      {"IntroMiniQuestPopup1", "\xE2\xAD\x90", "Key.Quest1Popup.Title", "Key.MiniQuest1Intro.Content1"},
      {"IntroMiniQuestPopup2", "\xF0\x9F\x8E\x89", "Key.Quest1Popup.Title", "Key.MiniQuest1Intro.Content2"},
      {"IntroMiniQuestPopup3", "\xF0\x9F\x94\x8D", "Key.Quest1Popup.Title", "Key.MiniQuest1Intro.Content3"},
  };
  for (const Notice& n : kNotices)
    manager.Register(n.id, QuestMessagePopup::Build(parent, n.id, n.emoji, n.title, n.content));

  // The hooks ask at the moment they are called, so the board sees the quest's current state and
  // not the one at registration.
  WordBoardGrid::isMiniQuestActive = [] { return GameController::IsQuestActive(); };
  WordBoardGrid::isQuest1Active = [] { return GameController::IsQuestActive() && MiniQuestButton::IsQuest1Active(); };
  MiniQuestButton::ValidateStored();
}

}  // namespace Quillo
