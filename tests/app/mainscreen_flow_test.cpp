// The home page and the loading scene as the player meets them, driven through the headless app:
// loading waits for the configuration fetch (offline it fails fast and the game goes on), the
// home play button shows and starts the next level, the level list opens completed levels and the next one,
// and the back key leads home from a level and quits from home.
#include "HeadlessGameTest.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "game/framework/ScreenManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/ui/LevelItemUI.h"
#include "game/ui/LoadingScene.h"
#include "game/ui/UIController.h"

namespace {

class MainScreenFlowTest : public app_test::HeadlessGameTest {
 protected:
  std::string PlayLabel() {
    engine::Object* play = engine::UiTree::FindVisibleByName("PlayButton");
    engine::Object* label = play ? play->Find("Label") : nullptr;
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : std::string();
  }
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
  ASSERT_TRUE(Send({{"cmd", "complete_level"}})["ok"]);
  ASSERT_TRUE(WaitForHome());
  Send({{"cmd", "advance"}, {"seconds", 1.5}});  // the level-up count runs from 1 to 2
  EXPECT_EQ(PlayLabel(), "Level 2");

  // The level list of the first category: level 1 (done) and level 2 (the next) open, 3 is locked.
  auto* ui = Quillo::UIController::Instance();
  auto* gc = Quillo::GameController::Instance();
  ASSERT_TRUE(ui && gc);
  ui->OnCategorySelected(&gc->PackInfos().front(), 0);
  Send({{"cmd", "advance"}, {"seconds", 0.6}});
  EXPECT_EQ(Screen(), "level");
  engine::Object* one = engine::UiTree::FindVisibleByName("LevelItem1");
  engine::Object* two = engine::UiTree::FindVisibleByName("LevelItem2");
  engine::Object* three = engine::UiTree::FindVisibleByName("LevelItem3");
  ASSERT_TRUE(one && two && three);
  EXPECT_FALSE(one->GetComponent<Quillo::LevelItemUI>()->isLocked);
  EXPECT_TRUE(one->GetComponent<Quillo::LevelItemUI>()->isCompleted);
  EXPECT_FALSE(two->GetComponent<Quillo::LevelItemUI>()->isLocked);
  EXPECT_FALSE(two->GetComponent<Quillo::LevelItemUI>()->isCompleted);
  EXPECT_TRUE(three->GetComponent<Quillo::LevelItemUI>()->isLocked);
  ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "LevelItem3"}})["ok"]);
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
