/*
 * Reports the mini quest as JSON and lets a driver command change its points and clock. The state
 * field and the command's answer both come from QuestStateJson, so they have the same shape. The
 * quest's values are read and written through static methods of MiniQuestButton.
 */
#include "game/events/quests/QuestDriverState.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/platform/Driver.h"
#include "game/events/MiniQuestButton.h"
#include "game/puzzle/board/WordBoardCell.h"
#include "game/puzzle/board/WordBoardGrid.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/controller/PuzzleDriverCommands.h"

namespace Quillo {

namespace {
using Json = nlohmann::ordered_json;

// The whole number in `cmd[key]` within `low`..`high`; nullopt when the key is absent.
std::optional<int> Bounded(const Json& cmd, const char* key, int low, int high) {
  // An absent key means "leave this value alone", while a present but unsuitable one throws. The
  // number is compared as 64 bits, because 4294967297 cut to 32 bits would become 1 and pass.
  if (!cmd.contains(key)) return std::nullopt;
  const Json& v = cmd[key];
  if (!v.is_number_integer() || v.get<int64_t>() < low || v.get<int64_t>() > high)
    throw engine::DriverError(std::string("\"") + key + "\" must be a whole number from " + std::to_string(low) +
                              " to " + std::to_string(high));
  return int(v.get<int64_t>());
}
}  // namespace

std::string QuestStateJson() {
  const GameController* gc = GameController::Instance();
  const int last = gc ? gc->LastCompletedLevelNumber : 0;
  const bool active = MiniQuestButton::IsQuestActive();
  const int kind = MiniQuestButton::CurrentTypeQuestActive();
  // The level count at which the next quest is due. If that is 12 and level 9 was the last one
  // completed, levels_until_next is 3; at 14 completed, or while a quest runs, it is 0.
  const int due = MiniQuestButton::IsPlayedQuestBefore()
                      ? MiniQuestButton::LevelToEndQuest() + MiniQuestButton::kLevelsBetweenQuests
                      : MiniQuestButton::levelToStart();
  // Stays null unless the grid has a marked cell and its object is active in the scene.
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

void RegisterQuestDriver() {
  AddStateContributor("quest", QuestStateJson);
  engine::Driver::Register("quest", [](const Json& cmd) {
    const std::optional<int> progress = Bounded(cmd, "progress", 0, 1000);
    const std::optional<int> seconds = Bounded(cmd, "seconds_left", 0, MiniQuestButton::kMaxTimeQuest);
    // Both values are range-checked before this point and written after it, so a rejected command
    // changes nothing. A command with neither value is a plain query and works without a running
    // quest.
    if ((progress || seconds) && !MiniQuestButton::IsQuestActive())
      throw engine::DriverError("no quest is running");
    if (progress) MiniQuestButton::SetCoutPointComplete(*progress);
    if (seconds) MiniQuestButton::SetTimeEventQuest(*seconds);
    // Parsed back so that the answer is a JSON object and not a string holding one.
    return Json::parse(QuestStateJson());
  });
}

}  // namespace Quillo
