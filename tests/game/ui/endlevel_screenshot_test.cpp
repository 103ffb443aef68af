// Renders the level summary, the reward box and the level browser headless, as the player sees
// them over a level's background, and writes the pictures (kept in $LETTROVA_SHOT_DIR when set).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/App.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/puzzle/catalogue/LevelCatalogue.h"
#include "game/ui/endlevel/AllLevelCompletePopup.h"
#include "game/ui/endlevel/EndLevelPopups.h"
#include "game/ui/endlevel/RewardBoxScenes.h"
#include "game/ui/endlevel/ShowBoxController.h"

namespace endlevel_test {
namespace {
namespace fs = std::filesystem;
using Vesk::Value;

// Starts a whole headless App on a temporary data directory and builds one scene with a
// background, a GameController and the end-level popups. The test moves the clock with Advance and
// takes a Shot at chosen moments.
class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* keep = std::getenv("LETTROVA_SHOT_DIR");
    // The process id keeps runs at the same time from sharing, and deleting, each other's
    // directory.
    temp = fs::temp_directory_path() / ("lettrova-endlevel-shots-" + std::to_string(::getpid()));
    // An empty variable counts as unset. The fallback directory lies under temp, so those pictures
    // go with it in TearDown.
    shots = keep && *keep ? fs::path(keep) : temp / "shots";
    fs::create_directories(shots);
    engine::AppOptions o;
    o.headless = true;
    o.dataDir = (temp / "data").string();
    o.seedGiven = true;
    o.seed = 3;
    app = std::make_unique<engine::App>(o);
    ASSERT_TRUE(app->Init());
    // The builder runs when the scene is loaded, not here; game and manager stay null until then.
    engine::SceneManager::Register("EndLevelShots", [this](engine::Scene& s) {
      engine::Object* bg = s.CreateObject("Background");
      bg->Transform().Stretch();
      bg->AddComponent<engine::Image>()->SetPicture("Backgrounds/bg_3.png");
      game = s.CreateObject("Game")->AddComponent<Quillo::GameController>();
      engine::Object* popups = s.CreateObject("Popups");
      popups->Transform().Stretch();
      manager = popups->AddComponent<Vesk::PopupManager>();
      Quillo::RegisterEndLevelPopups(*manager, popups);
    });
    engine::SceneManager::Load("EndLevelShots");
    app->Step(2);
  }
  // The app goes first because its data directory lies under temp, which is deleted last.
  void TearDown() override {
    app.reset();
    engine::SceneManager::Reset();
    fs::remove_all(temp);
  }
  // A failed ASSERT here returns only from Shot, not from the calling test, so the remaining
  // pictures are still attempted.
  void Shot(const std::string& name) {
    const fs::path path = shots / name;
    ASSERT_TRUE(app->Screenshot(path.string())) << path;
    EXPECT_GT(fs::file_size(path), 10000u) << path;  // a real picture, not an empty frame
  }

  fs::path temp, shots;
  std::unique_ptr<engine::App> app;
  Quillo::GameController* game = nullptr;
  Vesk::PopupManager* manager = nullptr;
};

// The waits add up within each section and are tied to the animations. The summary is caught at
// 2.4 s on its points and at 3.4 s on the house, then runs to 6.0 s so that it has closed before
// the reward box opens. Changing an animation's length means choosing these moments again.
TEST_F(ScreenshotTest, SummaryRewardBoxAndBrowserRender) {
  Quillo::ActiveLevel level = game->Catalogue().FindLevelByGameNumber(3);
  ASSERT_NE(level.levelData, nullptr);
  engine::Prefs::Current().SetInt("KEY_COUNT_POINT_All_WORD", 1342);
  // Taken off the stored total to find where the count starts: 1342 - 28 = 1314, less any bonus.
  Quillo::GameController::TempCountPointWordMainGame = 28;
  manager->Show("EndGamePopup", {Value::Of(level), Value(false)});
  app->Advance(2.4);
  Shot("endgame_points.png");
  app->Advance(1.0);
  Shot("endgame_house.png");
  app->Advance(2.6);

  manager->Show("RewardLevelPopup", {Value::Of(Quillo::TypeRewardLevel::COINS), Value(25)});
  // The box is still shut at 0.8 s. The later shots fall at 2.05, 2.65 and 3.85 s, and the last
  // wait takes it to 5.85 s, past its end.
  app->Advance(0.8);
  Shot("rewardbox_closed.png");
  app->Advance(1.25);
  Shot("rewardbox_open.png");
  app->Advance(0.6);
  Shot("rewardbox_coins.png");
  app->Advance(1.2);
  Shot("rewardbox_summary.png");
  app->Advance(2.0);

  game->LastCompletedLevelNumber = 40;
  manager->Show("AllLevelComplete");
  app->Advance(0.6);
  Shot("browser_packs.png");
  auto* browser = dynamic_cast<Quillo::AllLevelCompletePopup*>(manager->GetPopupById("AllLevelComplete"));
  ASSERT_NE(browser, nullptr);
  // The browser is given pointers into the controller's own pack list. The catalogue must hold at
  // least one pack, and that pack at least two categories, as the next step uses index 1.
  browser->ShowCategoryList(&game->PackInfos()[0]);
  app->Advance(0.2);
  Shot("browser_categories.png");
  browser->ShowLevelList(&game->PackInfos()[0].categoryInfos[1]);
  app->Advance(0.2);
  Shot("browser_levels.png");
  browser->Hide(false);
  app->Advance(0.5);

  Quillo::RegisterRewardBoxScenes();
  engine::Scene* chestScene =
      engine::SceneManager::Load(Quillo::kSceneEffectOpenChest, engine::LoadSceneMode::Additive);
  ASSERT_NE(chestScene, nullptr);
  auto* chest = chestScene->FindComponent<Quillo::ShowBoxController>(true);
  ASSERT_NE(chest, nullptr);
  // Set before the first frame after loading, as the chest decides by it whether a bonus comes
  // before the avatar.
  chest->IsGiftAvatar = true;
  app->Advance(1.0);
  Shot("chest_closed.png");
  // Called directly instead of through a tap. The bonus is on show 0.9 s later and has made way
  // for the avatar by 2.9 s.
  chest->OpenChest();
  app->Advance(0.9);
  Shot("chest_bonus.png");
  app->Advance(2.0);
  Shot("chest_avatar.png");
  chest->GetReward();
  app->Advance(1.3);
  Shot("chest_collect.png");
}

}  // namespace
}  // namespace endlevel_test
