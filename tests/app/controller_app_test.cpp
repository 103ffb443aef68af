// The game as QA drives it: the headless app started as main.cpp starts it, commands through the
// driver. A new player's first levels, a restart that keeps the progress, a damaged save file,
// and the game's own command-line options.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/GameStartup.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/App.h"
#include "engine/platform/Driver.h"
#include "engine/core/Log.h"
#include "game/puzzle/catalogue/LevelCatalogue.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/controller/GameController.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class GameAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("lettrova-game-app-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    app.reset();
    fs::remove_all(dir);
  }
  /// Starts the app on the data folder as main.cpp does and runs its first frame.
  void Launch() {
    app.reset();
    engine::AppOptions o;
    o.headless = o.driver = true;
    o.dataDir = dir.string();
    o.seedGiven = true;
    app = std::make_unique<engine::App>(o);
    ASSERT_TRUE(app->Init());
    ASSERT_TRUE(lettrova::StartGame({}));
    // The loading scene runs its bar (at most 2 s) and then opens the game scene.
    Send({{"cmd", "advance"}, {"seconds", 2.5}});
  }
  json Send(const json& cmd) { return json::parse(engine::Driver::HandleLine(cmd.dump())); }
  json State() {
    json s = Send({{"cmd", "state"}});
    EXPECT_TRUE(s["ok"]) << s;
    return s;
  }
  /// Lets the end-of-level dialogs run, tapping through them, until the home page shows.
  bool WaitForHome() {
    for (int i = 0; i < 30; ++i) {
      if (State()["screen"] == "home") return true;
      Send({{"cmd", "advance"}, {"seconds", 0.5}});
      if (!State()["popups"].empty() && !Send({{"cmd", "tap_node"}, {"name", "ButtonOK"}})["ok"])
        Send({{"cmd", "tap"}, {"x", 540}, {"y", 960}});  // a real dialog: a tap skips or confirms
    }
    return State()["screen"] == "home";
  }

  fs::path dir;
  std::unique_ptr<engine::App> app;
};

}  // namespace

TEST_F(GameAppTest, ANewPlayerPlaysTwoLevelsAndARestartKeepsTheProgress) {
  Launch();
  json s = State();
  EXPECT_EQ(s["screen"], "game");
  EXPECT_EQ(s["coins"], 500);
  EXPECT_EQ(s["last_completed_level"], 0);
  EXPECT_EQ(s["daily_game"], false);
  ASSERT_TRUE(s["level"].is_object()) << s;
  EXPECT_EQ(s["level"]["game_level_number"], 1);
  EXPECT_FALSE(s["level"]["words"].empty());
  EXPECT_FALSE(s["level"]["letters"].get<std::string>().empty());

  json done = Send({{"cmd", "complete_level"}});
  ASSERT_TRUE(done["ok"]) << done;
  Send({{"cmd", "step"}, {"frames", 2}});
  EXPECT_EQ(State()["popups"], json::array({"EndGamePopup"}));
  ASSERT_TRUE(WaitForHome());
  s = State();
  EXPECT_TRUE(s["level"].is_null());
  EXPECT_EQ(s["last_completed_level"], 1);
  EXPECT_FALSE(Send({{"cmd", "complete_level"}})["ok"]);  // nothing is being played at home

  for (const char* number : {"0", "-2147483648", "4294967297", "99999999"}) {
    const json bad = json::parse(engine::Driver::HandleLine(std::string(R"({"cmd":"start_level","number":)") + number + "}"));
    EXPECT_FALSE(bad["ok"]) << number;
    EXPECT_NE(bad.value("error", "").find("number must be between 1 and"), std::string::npos) << bad;
  }
  EXPECT_TRUE(State()["level"].is_null());  // a refused number starts nothing

  json started = Send({{"cmd", "start_level"}, {"number", 2}});
  ASSERT_TRUE(started["ok"]) << started;
  EXPECT_TRUE(started["started"]);
  s = State();
  EXPECT_EQ(s["screen"], "game");
  EXPECT_EQ(s["level"]["game_level_number"], 2);

  Send({{"cmd", "quit"}});  // quitting writes the save file
  app.reset();
  EXPECT_NE(Read(dir / "save.json").find("\"last_completed_level_number\":1"), std::string::npos);

  Launch();  // a returning player lands on the home page
  s = State();
  EXPECT_EQ(s["screen"], "home");
  EXPECT_EQ(s["last_completed_level"], 1);
  EXPECT_EQ(s["coins"], 500);
  EXPECT_TRUE(s["level"].is_null());
}

TEST_F(GameAppTest, ADamagedSaveFileNeitherStopsTheGameNorIsOverwritten) {
  const std::string garbage = "{\"save\":{\"coins\":12,";
  std::ofstream(dir / "save.json", std::ios::binary) << garbage;
  Launch();
  json s = State();
  EXPECT_EQ(s["screen"], "game");
  EXPECT_EQ(s["coins"], 500);
  EXPECT_EQ(Read(dir / "save.json.damaged-1"), garbage);

  Send({{"cmd", "pause"}});  // going to the background writes the save file
  const json saved = json::parse(Read(dir / "save.json"), nullptr, false);
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["save"]["coins"], 500);
  EXPECT_EQ(Read(dir / "save.json.damaged-1"), garbage);
}

TEST_F(GameAppTest, ProgressIsOnDiskAsSoonAsItChangesSoAKillLosesNothingFinished) {
  Launch();
  auto saved = [&] { return json::parse(Read(dir / "save.json"), nullptr, false)["save"]; };
  ASSERT_TRUE(Send({{"cmd", "complete_level"}})["ok"]);
  Send({{"cmd", "step"}, {"frames", 1}});
  // No pause and no quit: a process killed now still finds level 1 finished.
  EXPECT_EQ(saved()["last_completed_level_number"], 1);
  ASSERT_TRUE(WaitForHome());
  const int coins = State()["coins"];
  EXPECT_EQ(saved()["coins"], coins);  // the reward of the level is on disk too

  // Many changes in one frame make one write that holds the last of them.
  const auto before = fs::last_write_time(dir / "save.json");
  Send({{"cmd", "step"}, {"frames", 30}});
  EXPECT_EQ(fs::last_write_time(dir / "save.json"), before);  // nothing changed, nothing written
}

TEST_F(GameAppTest, ALevelFileWithNoWordToFindIsPassedOverForTheNextLevel) {
  Launch();
  ASSERT_TRUE(Send({{"cmd", "complete_level"}})["ok"]);
  ASSERT_TRUE(WaitForHome());
  // Level 2's file as a reader that kept no word leaves it (the catalogue stays for the run, so
  // the level is put back afterwards).
  Quillo::LevelData* level2 = Quillo::GameController::Instance()->Catalogue().FindLevelByGameNumber(2).levelData;
  ASSERT_NE(level2, nullptr);
  const std::vector<Quillo::WordData> words = level2->Words();
  level2->words.clear();
  engine::Log::Capture log;
  const json started = Send({{"cmd", "start_level"}, {"number", 2}});
  Send({{"cmd", "advance"}, {"seconds", 1}});
  level2->words = words;
  EXPECT_FALSE(started["started"]) << started;  // level 3 started instead
  const json s = State();
  EXPECT_EQ(s["screen"], "game");
  EXPECT_EQ(s["level"]["game_level_number"], 3);
  EXPECT_FALSE(s["level"]["words"].empty());
  EXPECT_TRUE(log.Contains("Level 2 has no word to find; starting the next level"));
}

TEST_F(GameAppTest, TheGameOptionsChooseTheSceneAndRejectWhatTheyDoNotKnow) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    std::string scene;
  };
  for (const Case& c : {Case{{}, true, "Loading"}, Case{{"--scene", "Placeholder"}, true, "Placeholder"},
                        Case{{"--scene"}, false, ""}, Case{{"--fly"}, false, ""}}) {
    std::vector<std::string> args = c.args;
    lettrova::GameOptions options;
    std::string error;
    EXPECT_EQ(lettrova::ParseGameOptions(args, options, &error), c.ok) << error;
    if (c.ok) EXPECT_EQ(options.scene, c.scene);
    else EXPECT_FALSE(error.empty());
  }

  engine::AppOptions o;
  o.headless = o.driver = true;
  o.dataDir = dir.string();
  app = std::make_unique<engine::App>(o);
  ASSERT_TRUE(app->Init());
  lettrova::GameOptions placeholder;
  placeholder.scene = "Placeholder";
  ASSERT_TRUE(lettrova::StartGame(placeholder));
  EXPECT_NE(engine::SceneManager::FindObject("PlaceholderCanvas"), nullptr);
  lettrova::GameOptions unknown;
  unknown.scene = "Nowhere";
  EXPECT_FALSE(lettrova::StartGame(unknown));
}
