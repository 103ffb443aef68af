#include "game/events/quests/QuestDriverState.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/events/MiniQuestButton.h"
#include "game/puzzle/board/WordBoardCell.h"
#include "game/puzzle/board/WordBoardGrid.h"
#include "game/puzzle/controller/GameController.h"

namespace Quillo {

std::string QuestStateJson() {
  using Json = nlohmann::ordered_json;
  const GameController* gc = GameController::Instance();
  const int last = gc ? gc->LastCompletedLevelNumber : 0;
  const bool active = MiniQuestButton::IsQuestActive();
  const int kind = MiniQuestButton::CurrentTypeQuestActive();
  const int due = MiniQuestButton::IsPlayedQuestBefore()
                      ? MiniQuestButton::LevelToEndQuest() + MiniQuestButton::kLevelsBetweenQuests
                      : MiniQuestButton::levelToStart();
  Json cell = nullptr;
  if (const WordBoardGrid* grid = gc ? gc->wordBoardGrid.Get() : nullptr)
    if (const WordBoardCell* c = grid->CellWordQuest1; c && grid->Owner()->ActiveInHierarchy())
      cell = Json::array({c->Row, c->Col});
  Json quest{{"active", active},
             {"kind", kind},
             {"target", MiniQuestButton::Target(kind)},
             {"progress", MiniQuestButton::CoutPointComplete()},
             {"seconds_left", MiniQuestButton::TimeEventQuest()},
             {"levels_until_next", active ? 0 : std::max(due - last, 0)},
             {"letter", MiniQuestButton::LetterQuest2()},
             {"length", MiniQuestButton::Quest3Length()},
             {"item_cell", std::move(cell)},
             {"completed", MiniQuestButton::CountAllQuestComplete()}};
  return Json{{"quest", std::move(quest)}}.dump();
}

}  // namespace Quillo
