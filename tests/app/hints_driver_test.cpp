// The driver's "hint" command on the headless app: it presses the hint buttons and taps board
// cells through the real pointer path, and answers the balance and the free counts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/GameStartup.h"
#include "engine/platform/App.h"
#include "engine/platform/Driver.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/wheel/LetterText.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/controller/LevelSaveData.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

json Send(const json& cmd) { return json::parse(engine::Driver::HandleLine(cmd.dump())); }

TEST(HintDriver, PressesEachHintButtonAndTapsTheTargetCell) {
  const fs::path dir = fs::temp_directory_path() / ("lettrova-hint-driver-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    engine::AppOptions o;
    o.headless = o.driver = true;
    o.dataDir = dir.string();
    o.seedGiven = true;
    engine::App app(o);
    ASSERT_TRUE(app.Init());
    ASSERT_TRUE(lettrova::StartGame({}));
    Send({{"cmd", "advance"}, {"seconds", 2.5}});
    ASSERT_TRUE(Send({{"cmd", "ads"}, {"consent", true}})["ok"]);  // the new player's ad question
    Quillo::GameController* gc = Quillo::GameController::Instance();
    ASSERT_NE(gc, nullptr);

    // Level 1: no hint button is offered yet.
    EXPECT_FALSE(Send({{"cmd", "hint"}, {"kind", "random"}})["ok"]);

    gc->LastCompletedLevelNumber = 24;  // every hint is unlocked from level 20 on
    ASSERT_TRUE(Send({{"cmd", "start_level"}, {"number", 25}})["started"]);
    Send({{"cmd", "advance"}, {"seconds", 1}});
    const int coins = gc->Coins();

    json a = Send({{"cmd", "hint"}, {"kind", "random"}});
    ASSERT_TRUE(a["ok"]) << a;
    EXPECT_EQ(a["coins"], coins);  // the free hint
    EXPECT_EQ(a["free_hint"], 0);

    a = Send({{"cmd", "hint"}, {"kind", "random"}});  // no free hint left: asked first
    ASSERT_TRUE(a["ok"]) << a;
    EXPECT_EQ(Send({{"cmd", "state"}})["popups"], json::array({"poupAskHint"}));
    Send({{"cmd", "advance"}, {"seconds", 1}});  // the dialog's opening animation
    Send({{"cmd", "tap_node"}, {"name", "ButtonOK"}});
    Send({{"cmd", "advance"}, {"seconds", 1}});

    // The target hint on a hidden cell: the last letter of the level's last word.
    const Quillo::WordData& word = gc->CurrentActiveLevel.levelData->Words().back();
    const int last = int(Quillo::LetterText::ToU32(word.Word).size()) - 1;
    const auto [r, c] = Quillo::GameController::GetPlaceLetterOnCharacterGrid({}, word, last);
    ASSERT_EQ(gc->CurrentActiveLevel.levelSaveData->characterGrid[size_t(r)][size_t(c)],
              Quillo::LevelSaveData::kHiddenCell);
    EXPECT_EQ(Send({{"cmd", "state"}})["popups"], json::array());
    a = Send({{"cmd", "hint"}, {"kind", "target"}, {"row", r}, {"col", c}});
    ASSERT_TRUE(a["ok"]) << a;
    EXPECT_EQ(a["free_hint_target"], 0);
    EXPECT_EQ(a["selecting_hint"], false);
    EXPECT_EQ(gc->CurrentActiveLevel.levelSaveData->characterGrid[size_t(r)][size_t(c)],
              Quillo::LetterText::ToU32(word.Word)[size_t(last)]);

    const int before = gc->Coins();
    a = Send({{"cmd", "hint"}, {"kind", "multi"}});
    ASSERT_TRUE(a["ok"]) << a;
    EXPECT_GE(a["coins"].get<int>(), before - 50);
    EXPECT_LE(a["coins"].get<int>(), before - 50 + 5);  // coin cells pay one each

    EXPECT_FALSE(Send({{"cmd", "hint"}, {"kind", "all"}})["ok"]);
    EXPECT_FALSE(Send({{"cmd", "hint"}, {"kind", "target"}})["ok"]);  // row and col are needed
  }
  fs::remove_all(dir);
}

}  // namespace
