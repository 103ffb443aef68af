// The level reward box on its own: its 5-second sequence, the burst and camera shake, the single
// grant, the end callback, and nothing granted outside the game scene.
#include <vector>

#include "endlevel_fixture.h"
#include "engine/ui/Text.h"
#include "game/ui/endlevel/RewardBoxScenes.h"

namespace endlevel_test {
namespace {

using Quillo::ShowBoxRewardLevelController;
using Quillo::TypeRewardLevel;

// Drives the box directly through StartEffect, without the dialog around it. The scene has no
// GameController; grants are caught by a hook as three numbers: coins, random hints and target
// hints.
class RewardBoxLevelTest : public EndLevelTest {
 protected:
  void SetUp() override {
    EndLevelTest::SetUp();
    Load([](engine::Scene& s) { s.CreateObject("Game"); });
    Quillo::RegisterRewardBoxScenes();
    box = engine::SceneManager::Load(Quillo::kSceneEffectOpenRewardLevel, engine::LoadSceneMode::Additive);
    ASSERT_NE(box, nullptr);
    controller = box->FindComponent<ShowBoxRewardLevelController>(true);
    ASSERT_NE(controller, nullptr);
    controller->OnEndCloseEffect = [this] { ++ended; };
    // Static and bound to this fixture, so it is set again for each test.
    ShowBoxRewardLevelController::onGrantReward = [this](int c, int h, int t) { grants.push_back({c, h, t}); };
  }
  // Searches below the controller on every call, because the closed box, the opened box and the
  // burst are created and removed as the sequence runs.
  engine::Object* Find(const char* name) const { return controller->Owner()->Find(name); }

  engine::Scene* box = nullptr;
  ShowBoxRewardLevelController* controller = nullptr;
  int ended = 0;
  std::vector<std::vector<int>> grants;
};

// Measured from StartEffect, the box opens between 1.0 and 1.45 s, the burst is there by 1.55 s,
// the grant comes by 2.05 s, the summary card by 3.55 s and the end by 5.05 s.
TEST_F(RewardBoxLevelTest, OpensOnItsTimerWithBurstAndShakeThenGrantsOnceAndEnds) {
  controller->StartEffect(TypeRewardLevel::COINS, 40);
  EXPECT_EQ(controller->textcoins->GetText(), "+40");
  EXPECT_EQ(controller->idEffect, 2);
  Run(1.f);
  EXPECT_NE(Find("LootboxClosed"), nullptr);
  EXPECT_FALSE(controller->isOpened);
  Run(0.45f);
  EXPECT_TRUE(controller->isOpened);
  EXPECT_EQ(Find("LootboxClosed"), nullptr);
  EXPECT_NE(Find("LootboxOpened"), nullptr);
  // The burst starts a moment after the box swaps to its open form, so it must be absent here and
  // present 0.1 s later.
  EXPECT_EQ(Find("Effect"), nullptr);
  Run(0.1f);
  ASSERT_NE(Find("Effect"), nullptr);
  EXPECT_GT(Find("Effect")->ChildCount(), 10u);  // the burst's particles
  // The shake moves the root of the box scene. It must return to exactly zero, or the whole scene
  // would stay shifted afterwards.
  const engine::Vec2 shaken = box->Root()->Transform().AnchoredPosition();
  EXPECT_GT(std::abs(shaken.x) + std::abs(shaken.y), 0.f);  // the camera shakes
  EXPECT_TRUE(grants.empty());
  Run(0.5f);
  ASSERT_EQ(grants.size(), 1u);
  EXPECT_EQ(grants[0], (std::vector<int>{40, 0, 0}));
  EXPECT_TRUE(controller->coinsGroup->ActiveSelf());
  EXPECT_EQ(box->Root()->Transform().AnchoredPosition(), (engine::Vec2{0, 0}));  // back in place
  Run(1.5f);
  EXPECT_FALSE(controller->coinsGroup->ActiveSelf());
  EXPECT_TRUE(controller->popupGroup->ActiveSelf());
  EXPECT_TRUE(controller->coinsGroup2->ActiveSelf());
  EXPECT_EQ(controller->textcoins2->GetText(), "+40");
  EXPECT_FALSE(controller->textContent->GetText().empty());
  EXPECT_EQ(ended, 0);
  Run(1.5f);
  EXPECT_EQ(ended, 1);
  Frame();
  EXPECT_EQ(Find("LootboxOpened"), nullptr);
  EXPECT_EQ(Find("Effect"), nullptr);
  // Three idle seconds would reveal a sequence that starts over or a second grant.
  Run(3.f);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(grants.size(), 1u);
}

// The same controller is started three times in a row, so StartEffect has to reset what the
// previous run left behind. Each run lasts 5.1 s, just past its end, which gives three end calls
// in all.
TEST_F(RewardBoxLevelTest, GrantsForEachKindAndNothingWithoutAGameController) {
  struct Case {
    TypeRewardLevel type;
    std::vector<int> grant;
  };
  for (const Case& c : {Case{TypeRewardLevel::COINS, {7, 0, 0}}, Case{TypeRewardLevel::BOOSTER_RANDOM, {0, 7, 0}},
                        Case{TypeRewardLevel::BOOSTER_TARGER, {0, 0, 7}}}) {
    grants.clear();
    controller->StartEffect(c.type, 7);
    Run(5.1f);
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0], c.grant);
  }
  EXPECT_EQ(ended, 3);

  ShowBoxRewardLevelController::onGrantReward = nullptr;  // the game's own path: no controller here
  // With no hook and no GameController, the reward must be dropped whole. HasKey is used because
  // reading an unset counter gives 1 and could not show whether anything was written.
  controller->Reward(5, 1, 1);
  EXPECT_FALSE(prefs.HasKey("COUNT_HINT_FREE"));
  EXPECT_FALSE(prefs.HasKey("COUNT_HINT_TARGET_FREE"));
}

}  // namespace
}  // namespace endlevel_test
