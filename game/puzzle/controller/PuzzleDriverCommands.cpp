/*
 * Lets an outside driver read and play the game through named JSON commands. "state" merges a base
 * object with the answers of named contributors, base fields taking precedence. "start_level" goes
 * through HomeScreen::PlayLevel, and "hint" presses the real buttons with pointer taps and stepped
 * frames, so it passes through the same dialogs as a player. Bad arguments and missing objects are
 * raised as DriverError. RegisterPuzzleDriverCommands sets up both the contributors and the
 * commands.
 */
#include "game/puzzle/controller/PuzzleDriverCommands.h"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/App.h"
#include "engine/platform/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTree.h"
#include "game/events/quests/QuestDriverState.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenManager.h"
#include "game/puzzle/board/BoardDriverState.h"
#include "game/puzzle/catalogue/LevelCatalogue.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/hints/HintButtons.h"
#include "game/puzzle/controller/HomeScreen.h"
#include "game/puzzle/controller/LevelSaveData.h"
#include "game/puzzle/scene/MainGridScene.h"
#include "game/puzzle/wheel/WheelDriverCommands.h"
#include "game/puzzle/words/BonusDriverCommands.h"
#include "game/puzzle/board/WordBoardCell.h"
#include "game/puzzle/board/WordBoardGrid.h"
#include "game/puzzle/board/WordBoardList.h"
#include "game/ui/popups/HintPopup.h"

namespace Quillo {
namespace {

using Json = engine::Driver::Json;

// A function-local static is built on first use, so contributors can be added at any point of
// start-up. The vector keeps the order of adding, which BuildStateJson relies on to settle
// clashing field names.
std::vector<std::pair<std::string, StateContributor>>& Contributors() {
  static std::vector<std::pair<std::string, StateContributor>> list;
  return list;
}

Json Strings(const std::vector<std::string>& list) {
  Json out = Json::array();
  for (const std::string& s : list) out.push_back(s);
  return out;
}

// The id a popup was registered under (first match), or "" for an unregistered one.
std::string PopupId(const Vesk::PopupManager& manager, const Vesk::Popup* popup) {
  for (const Vesk::PopupInfo& info : manager.popupInfos)
    if (info.popup.Get() == popup) return info.popupId;
  return "";
}

Json LevelJson(const GameController& gc) {
  const ActiveLevel& active = gc.CurrentActiveLevel;
  const LevelData* level = active.levelData;
  // Becomes JSON null, which is how "level" reports that nothing is active.
  if (!level) return nullptr;
  Json words = Json::array();
  for (const WordData& w : level->Words()) words.push_back(w.Word);
  // The save record may be absent while a level is set; the found lists then read as empty and the
  // extra count as 0.
  const LevelSaveData* save = active.levelSaveData.get();
  return Json{{"game_level_number", level->GameLevelNumber},
              {"pack_index", level->PackIndex},
              {"category_index", level->CategoryIndex},
              {"level_index", level->LevelIndex},
              {"id", level->Id()},
              {"type", int(level->LevelType())},
              {"letters", level->Letters()},
              {"words", std::move(words)},
              {"found_words", save ? Strings(save->foundWords) : Json::array()},
              {"found_words_extra", save ? Strings(save->foundWordsExtra) : Json::array()},
              {"extra_words", save ? save->extraWords : 0},
              {"rows", level->BoardRows()},
              {"cols", level->BoardCols()}};
}

Json BaseState() {
  const Vesk::ScreenManager* screens = engine::SceneManager::FindObjectOfType<Vesk::ScreenManager>();
  const std::string screen = screens ? screens->CurrentScreenId() : std::string();
  Json popups = Json::array();
  if (const auto* manager = engine::SceneManager::FindObjectOfType<Vesk::PopupManager>())
    for (const auto& p : manager->activePopups)
      if (const Vesk::Popup* popup = p.Get()) popups.push_back(PopupId(*manager, popup));
  const GameController* gc = GameController::Instance();
  Json state{{"screen", screen}, {"popups", std::move(popups)}};
  state["coins"] = gc ? gc->Coins() : 0;
  state["game_points"] = gc ? gc->GamePoints : 0;
  state["last_completed_level"] = gc ? gc->LastCompletedLevelNumber : 0;
  state["daily_game"] = GameController::IsDailyGame;
  state["type_found_word"] = gc ? int(gc->TypeFoundWord) : 0;
  state["last_word"] = gc ? gc->lastWord : std::string();
  // On the home page "level" is null even if the controller still holds an active level.
  const bool home = screens && screen == screens->HomeScreenId();
  state["level"] = gc && !home ? LevelJson(*gc) : Json(nullptr);
  return state;
}

GameController& RequireController() {
  // Handlers that need the controller get a reference and need no null checks of their own.
  GameController* gc = GameController::Instance();
  if (!gc) throw engine::DriverError("no game controller is running");
  return *gc;
}

// A tap at `object`'s canvas centre through the app's pointer path.
void TapObject(engine::App& app, const engine::Object* object) {
  const engine::Vec2 p = engine::UiTree::CanvasCenter(object);
  // Press and release fall in separate steps, and one more step follows the release so that its
  // effects can show before the caller reads any state.
  app.Pointer(engine::InputType::PointerDown, p);
  app.Step(1);
  app.Pointer(engine::InputType::PointerUp, p);
  app.Step(1);
}

// Checks the arguments and the button before the first tap, so a rejected command has not touched
// the game. After that it taps the button, optionally confirms a HintPopup, and for a target hint
// taps the chosen cell.
Json HintCommand(const Json& cmd) {
  GameController& gc = RequireController();
  engine::App* app = engine::App::Current();
  if (!app) throw engine::DriverError("hint needs a running app");
  const std::string kind = cmd.value("kind", std::string());
  HintButtons* buttons = gc.hintButtons.Get();
  if (!buttons) throw engine::DriverError("the game screen has no hint buttons");
  // An unknown kind gives a null button here and is reported by the kind check below, ahead of the
  // "not shown" error.
  engine::Button* button = kind == "random"   ? buttons->randomButton.Get()
                           : kind == "target" ? buttons->targetButton.Get()
                           : kind == "multi"  ? buttons->multiButton.Get()
                                              : nullptr;
  if (kind != "random" && kind != "target" && kind != "multi")
    throw engine::DriverError("hint needs \"kind\": \"random\", \"target\" or \"multi\"");
  if (kind == "target" && (!cmd.contains("row") || !cmd["row"].is_number_integer() || !cmd.contains("col") ||
                           !cmd["col"].is_number_integer()))
    throw engine::DriverError("a target hint needs integer \"row\" and \"col\"");
  if (cmd.contains("confirm") && !cmd["confirm"].is_boolean())
    throw engine::DriverError("\"confirm\" must be true or false");
  if (!button || !button->Owner()->ActiveInHierarchy())
    throw engine::DriverError("the " + kind + " hint button is not shown");
  Vesk::PopupManager* popups = Vesk::PopupManager::Instance();
  // The count before the tap is how a newly opened dialog is recognised: if it goes from 1 to 2,
  // the last active popup is taken as the new one. Popups that were already open are not reported
  // as "dialog".
  const size_t openBefore = popups ? popups->activePopups.size() : 0;
  TapObject(*app, button->Owner());
  Vesk::Popup* opened = popups && popups->activePopups.size() > openBefore ? popups->activePopups.back().Get() : nullptr;
  const Json dialog = opened ? Json(PopupId(*popups, opened)) : Json(nullptr);
  // The cast gives null for no popup or another kind of popup, so "confirm" then has no effect.
  if (auto* ask = dynamic_cast<HintPopup*>(opened); ask && cmd.value("confirm", false)) {
    // The dialog zooms in before its button holds still, and fades out before the board takes taps.
    const int animationFrames = int(ask->animDuration * 60) + 5;
    // An animDuration of 0.5 gives 0.5 * 60 + 5 = 35 steps, five more than the animation needs at
    // 60 steps a second. The confirm button is looked up after this wait.
    app->Step(animationFrames);
    if (engine::Button* confirm = ask->confirmButton.Get()) TapObject(*app, confirm->Owner());
    app->Step(animationFrames);
  }
  // Tested after the tap and any confirmation, because those decide whether the controller is
  // waiting for a cell. If it is not, row and col are ignored and the answer carries
  // "selecting_hint": false.
  if (kind == "target" && gc.PlayerSelectingHint) {
    const int row = cmd["row"].get<int>(), col = cmd["col"].get<int>();
    WordBoardCell* cell = nullptr;
    // The grid is asked first; the list is tried when the grid is hidden or has no such cell.
    if (WordBoardGrid* grid = gc.wordBoardGrid.Get(); grid && grid->Owner()->ActiveInHierarchy())
      cell = grid->GetCellByIndex(row, col);
    if (WordBoardList* list = gc.wordBoardList.Get(); !cell && list && list->Owner()->ActiveInHierarchy())
      cell = list->GetCellByIndex(row, col);
    if (!cell) throw engine::DriverError("no board cell at that row and column");
    TapObject(*app, cell->Owner());
  }
  // Read after all the taps, so coins and free counts include what the hint used up.
  return Json{{"coins", gc.Coins()},
              {"free_hint", GameController::CountingKeyHint1()},
              {"free_hint_target", GameController::CountingKeyHintTarget()},
              {"selecting_hint", gc.PlayerSelectingHint},
              {"dialog", dialog}};
}

}  // namespace

void AddStateContributor(const std::string& name, StateContributor contributor) {
  for (auto& [n, c] : Contributors())
    if (n == name) {
      // Replacing in place keeps the contributor's position, and with it its precedence over later
      // ones.
      c = std::move(contributor);
      return;
    }
  Contributors().emplace_back(name, std::move(contributor));
}

std::string BuildStateJson() {
  Json state = BaseState();
  for (const auto& [name, contributor] : Contributors()) {
    // Calling an empty std::function would throw, so such an entry is skipped.
    if (!contributor) continue;
    // With exceptions turned off, unreadable text yields a discarded value that is not an object.
    // One bad contributor thus loses its own fields without failing the whole answer.
    Json extra = Json::parse(contributor(), nullptr, false);
    if (!extra.is_object()) continue;
    // The first writer of a key wins: a contributor's "coins" is dropped because the base state
    // already has it.
    for (auto it = extra.begin(); it != extra.end(); ++it)
      if (!state.contains(it.key())) state[it.key()] = it.value();
  }
  return state.dump();
}

void RegisterPuzzleDriverCommands() {
  // This order matters where names clash: a wheel field is kept over a board or bonus field of the
  // same name.
  AddStateContributor("wheel", WheelStateJson);
  AddStateContributor("board", BoardStateJson);
  AddStateContributor("bonus", BonusStateJson);
  RegisterQuestDriver();
  engine::Driver::Register("state", [](const Json&) { return Json::parse(BuildStateJson()); });
  engine::Driver::Register("start_level", [](const Json& cmd) {
    if (!cmd.contains("number") || !cmd["number"].is_number_integer())
      throw engine::DriverError("start_level needs an integer \"number\"");
    GameController& gc = RequireController();
    const int levels = gc.Catalogue().LevelCount();
    const Json& n = cmd["number"];
    // Large unsigned values are compared before the signed conversion, where 18446744073709551615
    // would turn into -1. Once the range check has passed, the number also fits the int read
    // below. An empty catalogue rejects every number.
    const bool huge = n.is_number_unsigned() && n.get<uint64_t>() > uint64_t(levels);
    if (huge || n.get<int64_t>() < 1 || n.get<int64_t>() > levels)
      throw engine::DriverError("number must be between 1 and " + std::to_string(levels));
    const int number = n.get<int>();
    HomeScreen::PlayLevel(number);
    const LevelData* level = gc.CurrentActiveLevel.levelData;
    // Compares the level that is active afterwards, so a start that did not take effect answers
    // false instead of raising an error.
    return Json{{"started", level != nullptr && level->GameLevelNumber == number}};
  });
  engine::Driver::Register("hint", HintCommand);
  RegisterBonusDriverCommands();
  engine::Driver::Register("complete_level", [](const Json&) {
    GameController& gc = RequireController();
    if (!gc.CurrentActiveLevel.levelData) throw engine::DriverError("no level is being played");
    // Read before completing, so the answer names the finished level even if completion changes
    // the active one.
    const int number = gc.CurrentActiveLevel.levelData->GameLevelNumber;
    gc.TestLevelComplete();
    return Json{{"level", number}};
  });
}

}  // namespace Quillo
