// The home page and the loading scene as the player meets them, driven through the headless app:
// loading waits for the configuration fetch (offline it fails fast and the game goes on), the
// home play button shows and starts the next level, the level list opens completed levels only,
// and the back key leads home from a level and quits from home.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/GameStartup.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/App.h"
#include "engine/platform/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "game/framework/ScreenManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/ui/LevelItemUI.h"
#include "game/ui/LoadingScene.h"
#include "game/ui/UIController.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class MainScreenFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("lettrova-mainscreen-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    app.reset();
    fs::remove_all(dir);
  }
  void Launch(const std::string& scene = "Main_Grid") {
    app.reset();
    engine::AppOptions o;
    o.headless = o.driver = true;
    o.dataDir = dir.string();
    o.seedGiven = true;
    app = std::make_unique<engine::App>(o);
    ASSERT_TRUE(app->Init());
    lettrova::GameOptions g;
    g.scene = scene;
    ASSERT_TRUE(lettrova::StartGame(g));
    Send({{"cmd", "step"}, {"frames", 1}});
  }
  json Send(const json& cmd) { return json::parse(engine::Driver::HandleLine(cmd.dump())); }
  std::string Screen() { return Send({{"cmd", "state"}})["screen"]; }
  bool WaitForHome() {
    for (int i = 0; i < 40; ++i) {
      if (Screen() == "home" && Send({{"cmd", "state"}})["popups"].empty()) return true;
      Send({{"cmd", "advance"}, {"seconds", 0.5}});
      if (!Send({{"cmd", "state"}})["popups"].empty() && !Send({{"cmd", "tap_node"}, {"name", "ButtonOK"}})["ok"])
        Send({{"cmd", "tap"}, {"x", 540}, {"y", 960}});
    }
    return Screen() == "home";
  }
  std::string PlayLabel() {
    engine::Object* play = engine::UiTree::FindVisibleByName("PlayButton");
    engine::Object* label = play ? play->Find("Label") : nullptr;
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : std::string();
  }

  fs::path dir;
  std::unique_ptr<engine::App> app;
};

TEST_F(MainScreenFlowTest, LoadingWaitsForTheBarAndTheOfflineFetchThenOpensLevelOne) {
  engine::Log::Capture log;
  Launch(Quillo::kLoadingSceneName);
  ASSERT_NE(engine::SceneManager::GetScene(Quillo::kLoadingSceneName), nullptr);
  auto* page = engine::SceneManager::FindObjectOfType<Quillo::CanvasLoadingScene>();
  ASSERT_NE(page, nullptr);
  Send({{"cmd", "advance"}, {"seconds", 1.0}});  // shorter than any bar
  EXPECT_TRUE(page->isFetchDone);                 // offline: the fetch has already failed
  EXPECT_FALSE(page->isLoadingDone);
  EXPECT_EQ(engine::SceneManager::GetScene("Main_Grid"), nullptr);
  Send({{"cmd", "advance"}, {"seconds", 1.2}});
  EXPECT_NE(engine::SceneManager::GetScene("Main_Grid"), nullptr);
  EXPECT_EQ(engine::SceneManager::GetScene(Quillo::kLoadingSceneName), nullptr);
  EXPECT_TRUE(log.Contains("CanvasLoadingScene Fetch Success!"));
  EXPECT_EQ(Screen(), "game");  // a new player lands in level 1, not on the home page
  EXPECT_EQ(Send({{"cmd", "state"}})["level"]["game_level_number"], 1);
}

TEST_F(MainScreenFlowTest, HomePlayButtonLevelListAndBackKey) {
  Launch();
  ASSERT_EQ(Screen(), "game");
  ASSERT_TRUE(Send({{"cmd", "ads"}, {"consent", true}})["ok"]);  // the new player's ad question
  ASSERT_TRUE(Send({{"cmd", "complete_level"}})["ok"]);
  ASSERT_TRUE(WaitForHome());
  Send({{"cmd", "advance"}, {"seconds", 1.5}});  // the level-up count runs from 1 to 2
  EXPECT_EQ(PlayLabel(), "Level 2");

  // The level list of the first category: level 1 opens, level 2 (the next one) is locked.
  auto* ui = Quillo::UIController::Instance();
  auto* gc = Quillo::GameController::Instance();
  ASSERT_TRUE(ui && gc);
  ui->OnCategorySelected(&gc->PackInfos().front(), 0);
  Send({{"cmd", "advance"}, {"seconds", 0.6}});
  EXPECT_EQ(Screen(), "level");
  engine::Object* one = engine::UiTree::FindVisibleByName("LevelItem1");
  engine::Object* two = engine::UiTree::FindVisibleByName("LevelItem2");
  ASSERT_TRUE(one && two);
  EXPECT_FALSE(one->GetComponent<Quillo::LevelItemUI>()->isLocked);
  EXPECT_TRUE(one->GetComponent<Quillo::LevelItemUI>()->isCompleted);
  EXPECT_TRUE(two->GetComponent<Quillo::LevelItemUI>()->isLocked);
  ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "LevelItem2"}})["ok"]);
  Send({{"cmd", "advance"}, {"seconds", 0.6}});
  EXPECT_EQ(Screen(), "level");  // a locked tile takes no tap
  ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "LevelItem1"}})["ok"]);
  Send({{"cmd", "advance"}, {"seconds", 0.6}});
  EXPECT_EQ(Screen(), "game");
  EXPECT_EQ(Send({{"cmd", "state"}})["level"]["game_level_number"], 1);

  // Back from a level leads to the page it came from (the list), and from there home.
  Send({{"cmd", "key"}, {"key", "back"}});
  Send({{"cmd", "advance"}, {"seconds", 0.6}});
  EXPECT_EQ(Screen(), "level");
  Send({{"cmd", "key"}, {"key", "back"}});
  ASSERT_TRUE(WaitForHome());
  Send({{"cmd", "advance"}, {"seconds", 0.6}});
  ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "PlayButton"}})["ok"]);
  Send({{"cmd", "advance"}, {"seconds", 0.6}});
  EXPECT_EQ(Screen(), "game");
  EXPECT_EQ(Send({{"cmd", "state"}})["level"]["game_level_number"], 2);
}

}  // namespace
