/*
 * Lets the engine's driver observe and start the daily game. RegisterDailyDriverCommands hooks
 * DailyStateJson in as a state contributor and adds a command that starts a game once its
 * preconditions hold. The snapshot joins the saved record with live values from the
 * GameController, its board and the top bar.
 */
#include "game/events/daily/DailyDriverCommands.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Driver.h"
#include "game/events/DailyEventButton.h"
#include "game/events/daily/DailyEventUIGamePlay.h"
#include "game/puzzle/board/WordBoardCell.h"
#include "game/puzzle/board/WordBoardGrid.h"
#include "game/puzzle/catalogue/PlexaroAssetLevel.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/controller/PuzzleDriverCommands.h"

namespace Quillo {

// The controller and the top bar may both be null: "level" and "item_cell" then stay null and
// "countdown_running" is false, while the saved counts are still reported.
std::string DailyStateJson() {
  using Json = nlohmann::json;
  const SaveDataDailyEvent data = DailyEventButton::DataDaily();
  const bool itemMode = DailyEventButton::IsItemMode();
  const GameController* gc = GameController::Instance();
  Json level = nullptr;
  if (gc) {
    const PlexaroAssetLevel& asset = gc->PlexaroAsset();
    const auto& list = itemMode ? asset.DailyB : asset.Daily;
    if (!list.empty()) {
      // A saved index outside the list falls back to 0, and so does a negative one, because the
      // cast makes it huge. With 5 levels and 7 saved, "level" shows index 0 while "level_index"
      // still says 7.
      const size_t index = size_t(data.LastNumberLevel) < list.size() ? size_t(data.LastNumberLevel) : 0;
      level = Json{{"index", index}, {"file", list[index].TextFile}, {"count", list.size()}};
    }
  }
  const DailyEventUIGamePlay* bar = DailyEventUIGamePlay::instance;
  const bool playing = GameController::IsDailyGame;
  Json itemCell = nullptr;
  if (playing && itemMode && gc)
    if (const WordBoardGrid* grid = gc->wordBoardGrid.Get(); grid && grid->CellWordQuest1)
      itemCell = Json{{"row", grid->CellWordQuest1->Row}, {"col", grid->CellWordQuest1->Col}};
  // "available" ends with a win but not with a loss. The top bar leaves CountTime alone in item
  // mode, so "countdown" is null there instead of a stale number.
  Json daily{{"shown", DailyEventButton::IsReachLevelShowButton()},
             {"playable", DailyEventButton::IsReachLevelToPlay()},
             {"available", DailyEventButton::IsReachLevelToPlay() && !data.IsComplete},
             {"variant", itemMode ? "B" : "A"},
             {"level_index", data.LastNumberLevel},
             {"level", level},
             {"playing", playing},
             {"won_today", data.IsComplete},
             {"lost_today", data.IsLose},
             {"countdown", !itemMode && playing ? Json(DailyEventButton::CountTime) : Json(nullptr)},
             {"countdown_running", bar && bar->isStartDailyGame && playing && !itemMode},
             {"items", data.CountItem},
             {"item_cell", itemCell},
             {"trophies", data.ListTrophyUnlock},
             {"next_trophy", DailyEventButton::CurrentIndexTrophy()},
             {"wins_a", data.CountAllWin},
             {"wins_b", data.CountCompleteLevel},
             {"losses", data.CountAllLose}};
  return Json{{"daily", std::move(daily)}}.dump();
}

void RegisterDailyDriverCommands() {
  AddStateContributor("daily", DailyStateJson);
  // Each refusal has its own error text, so the checks run before StartDailyGame, whose false
  // result can then only be reported in general terms.
  engine::Driver::Register("start_daily", [](const engine::Driver::Json&) {
    if (!GameController::Instance()) throw engine::DriverError("no game controller is running");
    if (!DailyEventButton::IsReachLevelToPlay())
      throw engine::DriverError("the daily game opens after " + std::to_string(DailyEventButton::LevelToReach - 1) +
                                " completed levels");
    if (DailyEventButton::IsComplete()) throw engine::DriverError("today's daily game is already won");
    if (!DailyEventButton::StartDailyGame()) throw engine::DriverError("no daily level can be played");
    return engine::Driver::Json{{"started", true}, {"variant", DailyEventButton::IsItemMode() ? "B" : "A"},
                                {"level_index", DailyEventButton::LastNumberLevel()}};
  });
}

}  // namespace Quillo
