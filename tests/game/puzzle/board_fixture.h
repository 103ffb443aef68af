#pragma once
// Shared fixture of the board tests: a fresh runtime with the UI and tween hooks, a scene with a
// board area holding the crossword and the list board as the view builders make them, levels
// written as level-file text, an in-memory preference store, a seeded random source, cleared
// board hooks and a log capture.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/FrameSystems.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/puzzle/catalogue/ActiveLevel.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/controller/LevelSaveData.h"
#include "game/puzzle/board/WordBoardCell.h"
#include "game/puzzle/board/WordBoardGrid.h"
#include "game/puzzle/board/WordBoardList.h"
#include "game/puzzle/board/WordBoardView.h"

namespace board_test {

using Quillo::WordBoardCell;
using State = WordBoardCell::State;

/// One word of a test level.
struct W {
  std::string word;
  bool vertical = false;
  int row = 0;
  int col = 0;
  bool awardCoins = false;
};

class BoardTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1 / 60.f;

  void SetUp() override {
    engine::FrameSystems::ResetAll();
    engine::FrameSystems::Install();
    engine::Prefs::SetCurrent(&prefs);
    engine::Random::Seed(11);
    savedCoinMode = Quillo::MyRemoteConfigGame::RewardCoinWhenFoundWordV2.indexMode;
    savedDailyMode = Quillo::MyRemoteConfigGame::TestDailyGameNewMode.indexMode;
    Quillo::MyRemoteConfigGame::RewardCoinWhenFoundWordV2.indexMode = 1;
    ClearHooks();
    pack.LoadData();
  }

  void TearDown() override {
    engine::FrameSystems::ResetAll();
    engine::Prefs::SetCurrent(nullptr);
    Quillo::MyRemoteConfigGame::RewardCoinWhenFoundWordV2.indexMode = savedCoinMode;
    Quillo::MyRemoteConfigGame::TestDailyGameNewMode.indexMode = savedDailyMode;
    ClearHooks();
  }

  static void ClearHooks() {
    Quillo::WordBoard::isLastWordFirstFound = nullptr;
    Quillo::WordBoard::awardHintCoin = nullptr;
    Quillo::WordBoardGrid::isMiniQuestActive = nullptr;
    Quillo::WordBoardGrid::isQuest1Active = nullptr;
    Quillo::WordBoardGrid::needsMidWeekCell = nullptr;
    Quillo::GameController::IsDailyGame = false;
  }

  /// Loads a scene with a board area of `areaSize` centred on the canvas, holding both boards.
  void Build(engine::Vec2 areaSize = {1000, 900}) {
    engine::SceneManager::Register("board_test", [this, areaSize](engine::Scene& s) {
      area = s.CreateObject("board_area");
      area->Transform().Place({0.5f, 0.5f}, areaSize);
      grid = Quillo::BuildWordBoardGrid(area);
      listArea = s.CreateObject("list_area");
      listArea->Transform().Place({0.5f, 0.5f}, areaSize);
      list = Quillo::BuildWordBoardList(listArea);
    });
    engine::SceneManager::Load("board_test");
    Frame();
  }

  /// A parsed level: `type` 0 = Grid, 1 = List; game level number `number` (with no game
  /// controller, number 0 counts as completed and anything above as not yet).
  static std::unique_ptr<Quillo::LevelData> Level(int rows, int cols, const std::vector<W>& words, int type = 0,
                                                  int number = 1) {
    nlohmann::json ws = nlohmann::json::array();
    for (const W& w : words)
      ws.push_back({{"word", w.word}, {"awardCoins", w.awardCoins}, {"vertical", w.vertical},
                    {"rowIndex", w.row}, {"colIndex", w.col}, {"coinIndices", nlohmann::json::array()}});
    auto level = std::make_unique<Quillo::LevelData>();
    level->GameLevelNumber = number;
    level->ParseLevelText(nlohmann::json{{"id", "test"}, {"type", type}, {"letters", "ABCDEFG"}, {"words", ws},
                                         {"rowCount", rows}, {"colCount", cols}}
                              .dump());
    return level;
  }

  /// HAUS across the top; AST down from its A; TOR across from AST's T. HAUS pays coins.
  static std::unique_ptr<Quillo::LevelData> CrossLevel(int number = 1) {
    return Level(3, 4, {{"HAUS", false, 0, 0, true}, {"AST", true, 0, 1}, {"TOR", false, 2, 1}}, 0, number);
  }

  /// The level being played, with a fresh progress record.
  Quillo::ActiveLevel Active(const Quillo::LevelData& level) {
    Quillo::ActiveLevel a;
    a.levelData = const_cast<Quillo::LevelData*>(&level);
    a.packInfo = &pack;
    a.levelSaveData = std::make_shared<Quillo::LevelSaveData>(level);
    return a;
  }

  static const Quillo::WordData& Word(const Quillo::LevelData& level, const std::string& text) {
    const Quillo::WordData* w = level.GetLevelWordData(text);
    EXPECT_NE(w, nullptr) << text;
    return *w;
  }

  static void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine::Runtime::Tick(kDt);
  }
  static void Run(float seconds) { Frame(int(seconds / kDt + 0.5f)); }

  static float LetterAlpha(const WordBoardCell* c) { return c->letterText->GetAlpha(); }
  static float LetterScale(const WordBoardCell* c) { return c->letterText->Owner()->Transform().LocalScale().x; }
  static bool BackgroundShown(const WordBoardCell* c) { return c->letterBackground->Owner()->ActiveSelf(); }
  static bool CoinShown(const WordBoardCell* c) { return c->coinObject->ActiveSelf(); }

  engine::Prefs prefs;
  engine::Log::Capture log;
  Quillo::HouseBuilding pack;
  engine::Object* area = nullptr;
  engine::Object* listArea = nullptr;
  Quillo::WordBoardGrid* grid = nullptr;
  Quillo::WordBoardList* list = nullptr;
  int savedCoinMode = 0;
  int savedDailyMode = 0;
};

}  // namespace board_test
