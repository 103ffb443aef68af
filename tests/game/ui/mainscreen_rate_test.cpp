// The levels after which the rating panel is evaluated, in both modes of the first-time config.
#include <gtest/gtest.h>

#include "game/config/MyRemoteConfigGame.h"
#include "game/ui/UIController.h"

TEST(MainScreenRate, EvaluatedAtTheThresholdAndEveryTwentyLevelsAfter) {
  struct Case {
    int mode, level;
    bool evaluated;
  };
  const Case cases[] = {{0, 9, true},  {0, 10, false}, {0, 19, false}, {0, 29, true}, {0, 49, true}, {0, 8, false},
                        {1, 9, false}, {1, 29, true},  {1, 49, true},  {1, 39, false}};
  auto& config = Quillo::MyRemoteConfigGame::ChangeLevelShowRateFirstTime;
  const int saved = config.indexMode;
  for (const Case& c : cases) {
    config.indexMode = c.mode;
    EXPECT_EQ(Quillo::UIController::IsRateLevel(c.level), c.evaluated) << "mode " << c.mode << " level " << c.level;
  }
  config.indexMode = saved;
}
