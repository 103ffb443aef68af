// The mini quest's side of the puzzle: the marked cell of the cell-collecting quest and its
// removal when the quest's time runs out.
#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"
#include "engine/storage/Prefs.h"
#include "game/events/MiniQuestButton.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/board/WordBoardCell.h"
#include "game/puzzle/board/WordBoardGrid.h"
#include "game/puzzle/catalogue/ActiveLevel.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/controller/LevelSaveData.h"

namespace Quillo {
namespace {

// Shows the one-time notice `id` unless its flag `key` is set (the flag is written unflushed).
void ShowOnce(const char* key, const char* id, const Vesk::ValueList& data = {}) {
  engine::Prefs& prefs = engine::Prefs::Current();
  if (prefs.GetInt(key, 0) != 0) return;
  prefs.SetInt(key, 1);
  if (Vesk::PopupManager* popups = Vesk::PopupManager::Instance()) popups->Show(id, data);
}

}  // namespace

// Daily games never take part, whatever the button's own state says, so quest code here should ask
// this rather than MiniQuestButton alone.
bool GameController::IsQuestActive() { return MiniQuestButton::IsQuestActive() && !IsDailyGame; }

void GameController::ResetQuest1InGameWhenTimeOut() {
  if (WordBoardGrid* grid = wordBoardGrid.Get()) grid->ResetQuest1InGameWhenTimeOut(CurrentActiveLevel);
}

void GameController::ShowQuestIntro1() {
  if (!IsQuestActive() || !MiniQuestButton::IsQuest1Active()) return;
  WordBoardGrid* grid = wordBoardGrid.Get();
  // Without a grid the popup gets an empty text in place of the words.
  const std::string words = grid ? grid->GetAllWordContainKeyQuest(CurrentActiveLevel) : std::string();
  ShowOnce("Key_Is_Show_IntroMiniQuestPopup1", "IntroMiniQuestPopup1", {Vesk::Value(words)});
}

// Returns true only when the quest's marked cell is among `cells`, in which case the point is
// given and a new mark chosen. `byWord` decides whether a miss may show its one-time notice.
bool GameController::CheckQuestItem(const ActiveLevel& level, const std::vector<WordBoardCell*>& cells, bool byWord) {
  if (!IsQuestActive() || !MiniQuestButton::IsQuest1Active() || !level.levelSaveData) return false;
  LevelSaveData& save = *level.levelSaveData;
  WordBoardGrid* grid = wordBoardGrid.Get();
  WordBoardCell* item = grid ? grid->CellWordQuest1 : nullptr;
  // A level whose record says the item was found gives no second point.
  if (save.isFoundSaveMiniQuest1 || !item) return false;
  if (std::find(cells.begin(), cells.end(), item) == cells.end()) {
    if (byWord) ShowOnce("Key_Is_Show_IntroMiniQuestPopup3", "IntroMiniQuestPopup3");
    return false;
  }
  save.isFoundSaveMiniQuest1 = true;
  MiniQuestButton::AddPointQuest(1);
  // The old cell is unmarked and animated through `item` before a new key is picked, as that step
  // may change CellWordQuest1.
  item->ShowQuestMark(false);
  engine::Tweens::PunchScale(item->Owner(), 0.3f, 0.4f);
  grid->RandomNewKeyQuest1(level);
  // Asked again because the point just added may have finished the quest. The daily check was
  // already made on entry.
  if (MiniQuestButton::IsQuestActive()) ShowOnce("Key_Is_Show_IntroMiniQuestPopup2", "IntroMiniQuestPopup2");
  return true;
}

}  // namespace Quillo
