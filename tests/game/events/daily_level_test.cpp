// Today's daily level: a level file that cannot be played gives way to the next day's level, and
// the trophy pictures follow their unlock order.
#include "game/events/DailyEventButton.h"
#include "game/profile/LoadResourcesData.h"
#include "game/puzzle/catalogue/LevelsItem.h"
#include "game/puzzle/catalogue/PlexaroAssetLevel.h"
#include "tests/game/puzzle/controller_fixture.h"

namespace {

using Quillo::DailyEventButton;

using controller_test::GameController;
class DailyLevelTest : public controller_test::ControllerTest {};

TEST_F(DailyLevelTest, ABrokenDailyLevelGivesWayToTheNextDaysLevel) {
  GameController* gc = StartGame();
  ASSERT_NE(gc, nullptr);
  // The list is const to callers, but the test needs a broken entry in the asset the running
  // controller really uses.
  auto& list = const_cast<std::vector<Quillo::LevelsItem>&>(gc->PlexaroAsset().DailyB);
  ASSERT_GE(list.size(), 2u);
  const std::string kept = list[0].TextFile;
  list[0].TextFile = "no_such_daily_level";
  // Has to be set before StartLevel, which then takes its level from the daily list.
  GameController::IsDailyGame = true;
  gc->StartLevel(0);
  // Put back before the checks, so a failing ASSERT cannot leave the broken name in the asset.
  list[0].TextFile = kept;
  EXPECT_TRUE(log.Contains("[DailyGame] Daily level 0 (\"no_such_daily_level\") cannot be played"));
  EXPECT_EQ(DailyEventButton::LastNumberLevel(), 1);
  ASSERT_NE(gc->CurrentActiveLevel.levelData, nullptr);
  EXPECT_FALSE(gc->CurrentActiveLevel.levelData->Words().empty());
  EXPECT_EQ(gc->CurrentActiveLevel.levelData->levelFileContents, list[1].TextFile);
}

TEST_F(DailyLevelTest, TrophiesUnlockPictureZeroThenTwoOnwardsAndStopBeforeTheEnd) {
  StartGame();
  const int pictures = int(Quillo::LoadResourcesData::ListSpriteDailytrophies().size());
  std::vector<int> order;
  // Runs past the last picture on purpose, to show that further unlocks add nothing to the list.
  for (int i = 0; i < pictures + 2; ++i) {
    // The index is read before the unlock moves it on. With five pictures it goes 0, 2, 3, 4, so
    // order[3] is 4 and four entries end up unlocked.
    order.push_back(DailyEventButton::CurrentIndexTrophy());
    DailyEventButton::AddListTrophyUnlock();
  }
  EXPECT_EQ(order[0], 0);
  EXPECT_EQ(order[1], 2);
  EXPECT_EQ(order[size_t(pictures - 2)], pictures - 1);
  EXPECT_EQ(int(DailyEventButton::DataDaily().ListTrophyUnlock.size()), pictures - 1);  // picture 1 never
}

}  // namespace
