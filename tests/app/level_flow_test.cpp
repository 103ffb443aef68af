// The flow around the levels as the player meets it, through the headless app and its driver:
// sound for a new player, replays that pay nothing, the coin icon after many coin deliveries, the
// play button after the last level, and the level list opening at the player's pack.
#include <algorithm>
#include <fstream>
#include <string>

#include "HeadlessGameTest.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Prefs.h"
#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/puzzle/catalogue/LevelCatalogue.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/controller/GameController.h"
#include "game/ui/HouseItemUI.h"

namespace fs = std::filesystem;

namespace {

class LevelFlowTest : public app_test::HeadlessGameTest {
 protected:
  /// Launches as a returning player who has completed `last` levels: the first launch marks the
  /// first level as played (as finishing it does), then the save is replaced before the second.
  void LaunchReturning(int last) {
    Launch();
    engine::Prefs::Current().SetInt("START_FIRST_LEVEL_IN_GAME", 1);
    engine::Prefs::Current().Flush();
    app.reset();
    std::ofstream(dir / "save.json") << R"({"save":{"version":2,"coins":500,"levels":[],)"
                                     << R"("last_completed_level_number":)" << last << "}}";
    Launch();
  }
  /// Swipes every board word of the current level on the wheel; a swipe the wheel did not take
  /// (a dialog on top, letters still moving) is tried again, as a player would.
  void SolveLevel() {
    ASSERT_TRUE(RunUntil([](const json& s) { return s["screen"] == "game"; }));  // start-of-level dialogs first
    const json level = State()["level"];
    for (const auto& w : level["words"]) {
      for (int attempt = 0; attempt < 4; ++attempt) {
        const json now = State()["level"];
        if (!now.is_object() || now["game_level_number"] != level["game_level_number"]) return;  // solved
        const auto& found = now["found_words"];
        if (std::find(found.begin(), found.end(), w) != found.end()) break;
        RunUntil([](const json& s) { return s["screen"] == "game"; });
        Send({{"cmd", "swipe"}, {"word", w}});
        Send({{"cmd", "advance"}, {"seconds", 0.6}});
      }
    }
  }
  static bool Inside(const json& inner, const json& outer) {
    const float x = inner["rect"][0], y = inner["rect"][1], w = inner["rect"][2], h = inner["rect"][3];
    const float X = outer["rect"][0], Y = outer["rect"][1], W = outer["rect"][2], H = outer["rect"][3];
    return x >= X - 0.5f && y >= Y - 0.5f && x + w <= X + W + 0.5f && y + h <= Y + H + 0.5f;
  }
};

TEST_F(LevelFlowTest, ANewPlayerHearsTheMusicAndAStoredChoiceIsKept) {
  struct Case {
    const char* who;
    std::string save;  // empty: a new player
    bool music;
  } cases[] = {
      {"new player", "", true},
      {"music switched off", R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":true}})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    app.reset();  // the last run saves as it closes
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (!c.save.empty()) std::ofstream(dir / "save.json") << c.save;
    Launch();
    Send({{"cmd", "advance"}, {"seconds", 0.5}});
    auto* audio = dynamic_cast<engine::SilentAudio*>(&engine::CurrentAudio());
    ASSERT_NE(audio, nullptr);
    bool music = false;
    for (const auto& p : audio->Played())
      if (p.isMusic && p.loop && p.path.find("music-main") != std::string::npos) music = true;
    EXPECT_EQ(music, c.music);
  }
}

TEST_F(LevelFlowTest, AReplayedLevelPaysNoRewardBoxAgain) {
  LaunchReturning(9);  // level 10 carries a reward box of 25 coins
  ASSERT_TRUE(WaitForHome());
  auto playAndComplete = [this](int number) {
    seenPopups.clear();
    ASSERT_TRUE(Send({{"cmd", "start_level"}, {"number", number}})["ok"]);
    ASSERT_TRUE(Send({{"cmd", "complete_level"}})["ok"]);
    ASSERT_TRUE(RunUntil([number](const json& s) {
      return s["screen"] == "home" || (s["level"].is_object() && s["level"]["game_level_number"] != number);
    }));
    if (State()["screen"] == "game") Send({{"cmd", "key"}, {"key", "back"}});
    ASSERT_TRUE(WaitForHome());
  };
  playAndComplete(10);
  EXPECT_TRUE(seenPopups.count("RewardLevelPopup")) << "the first completion opens the box";
  const int coins = State()["coins"];
  const json prefs = Send({{"cmd", "prefs"}})["prefs"];

  for (int replay = 0; replay < 2; ++replay) {
    playAndComplete(10);
    EXPECT_FALSE(seenPopups.count("RewardLevelPopup"));
    EXPECT_EQ(State()["coins"], coins);
    EXPECT_EQ(State()["last_completed_level"], 10);
  }
  const json after = Send({{"cmd", "prefs"}})["prefs"];
  for (const char* key : {"COUNT_HINT_FREE", "COUNT_HINT_TARGET_FREE"}) EXPECT_EQ(after[key], prefs[key]) << key;
}

TEST_F(LevelFlowTest, TheCoinIconKeepsItsSizeOverManyCoinDeliveries) {
  LaunchReturning(2);  // past the first-level tutorial, which hides the coin counter
  ASSERT_TRUE(WaitForHome());
  const json before = FindNode(Tree(), "CoinIcon");
  ASSERT_FALSE(before.is_null());
  Send({{"cmd", "advance"}, {"seconds", 0.6}});
  ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "PlayButton"}})["ok"]);
  Send({{"cmd", "advance"}, {"seconds", 1}});
  int paid = 0;
  for (int level = 3; level <= 8; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_EQ(State()["screen"], "game");
    const int coins = State()["coins"];
    SolveLevel();
    ASSERT_TRUE(RunUntil([level](const json& s) {
      return s["screen"] == "home" || (s["level"].is_object() && s["level"]["game_level_number"] == level + 1);
    })) << State().dump().substr(0, 1200);
    paid += State()["coins"].get<int>() - coins;
    if (State()["screen"] == "home") {
      Send({{"cmd", "advance"}, {"seconds", 0.6}});
      ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "PlayButton"}})["ok"]);
    }
    Send({{"cmd", "advance"}, {"seconds", 1}});
  }
  ASSERT_GT(paid, 12) << "coins were delivered to the counter";
  const json after = FindNode(Tree(), "CoinIcon");
  ASSERT_FALSE(after.is_null());
  EXPECT_NEAR(after["rect"][2].get<float>(), before["rect"][2].get<float>(), 0.01f);
  EXPECT_NEAR(after["rect"][3].get<float>(), before["rect"][3].get<float>(), 0.01f);
}

TEST_F(LevelFlowTest, AfterTheLastLevelPlayOpensTheLevelBrowserAtEveryLaunch) {
  Launch();
  const int total = Quillo::GameController::Instance()->PackInfos().back().LevelEnd();
  LaunchReturning(total - 1);
  ASSERT_TRUE(WaitForHome());
  Send({{"cmd", "advance"}, {"seconds", 0.6}});
  ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "PlayButton"}})["ok"]);
  ASSERT_EQ(State()["level"]["game_level_number"], total);
  ASSERT_TRUE(Send({{"cmd", "complete_level"}})["ok"]);

  for (int launch = 0; launch < 2; ++launch) {  // after the last level, then at the next launch
    SCOPED_TRACE(launch);
    if (launch > 0) Launch();
    ASSERT_TRUE(WaitForHome()) << State()["popups"];
    Send({{"cmd", "advance"}, {"seconds", 1.5}});
    EXPECT_EQ(FindNode(FindNode(Tree(), "PlayButton"), "Label")["text"], "Alle gelöst");
    ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "PlayButton"}})["ok"]);
    Send({{"cmd", "advance"}, {"seconds", 1}});
    const json s = State();
    EXPECT_EQ(s["screen"], "home");
    EXPECT_TRUE(s["level"].is_null());
    EXPECT_EQ(s["popups"], json::array({"AllLevelComplete"}));
    EXPECT_FALSE(FindNode(Tree(), "PackListScroll").is_null());
    Send({{"cmd", "key"}, {"key", "back"}});
  }
}

TEST_F(LevelFlowTest, TheLevelListOpensAtThePlayersPackWithItsCategoryMarkedAndOpen) {
  LaunchReturning(30);
  ASSERT_TRUE(WaitForHome());
  Send({{"cmd", "advance"}, {"seconds", 0.6}});
  ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "LevelListButton"}})["ok"]);
  Send({{"cmd", "advance"}, {"seconds", 1}});
  ASSERT_EQ(State()["screen"], "pack");

  // Level 31, the next to play, lies in the first pack: the far end of a list shown last pack first.
  const Quillo::ActiveLevel next = Quillo::GameController::Instance()->Catalogue().FindLevelByGameNumber(31);
  ASSERT_TRUE(next.levelData);
  const int pack = next.levelData->PackIndex, category = next.levelData->CategoryIndex;
  const json tree = Tree();
  const json viewport = FindNode(FindNode(tree, "PackScreen"), "Viewport");
  const json card = FindNode(tree, "HouseItem" + std::to_string(pack));
  ASSERT_FALSE(viewport.is_null());
  ASSERT_FALSE(card.is_null());
  EXPECT_TRUE(Inside(card, viewport)) << card["rect"] << " in " << viewport["rect"];
  for (int chip = 0; chip < Quillo::HouseItemUI::kMaxChips; ++chip) {
    SCOPED_TRACE("chip " + std::to_string(chip));
    const json c = FindNode(card, "Chip" + std::to_string(chip));
    if (c.is_null()) continue;  // the pack has fewer categories
    EXPECT_TRUE(Inside(c, FindNode(card, "Card"))) << c["rect"];
    EXPECT_EQ(!FindNode(c, "Ring").is_null(), chip == category);
    EXPECT_EQ(c["interactable"].get<bool>(), chip <= category);
  }

  const json current = FindNode(card, "Chip" + std::to_string(category));
  const float x = current["rect"][0].get<float>() + current["rect"][2].get<float>() / 2;
  const float y = current["rect"][1].get<float>() + current["rect"][3].get<float>() / 2;
  ASSERT_TRUE(Send({{"cmd", "tap"}, {"x", x}, {"y", y}})["ok"]);
  Send({{"cmd", "advance"}, {"seconds", 1}});
  ASSERT_EQ(State()["screen"], "level");
  ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "LevelItem31"}})["ok"]);
  Send({{"cmd", "advance"}, {"seconds", 1}});
  EXPECT_EQ(State()["screen"], "game");
  EXPECT_EQ(State()["level"]["game_level_number"], 31);
}

}  // namespace
