// The level reward dialog: it plays the reward box on top of the game, grants the reward once,
// closes normally, unloads the box and counts the reward for the ad rule.
#include <string>

#include "endlevel_fixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/puzzle/catalogue/TypeRewardLevel.h"
#include "game/ui/endlevel/RewardBoxScenes.h"
#include "game/ui/endlevel/RewardLevelPopup.h"

namespace endlevel_test {
namespace {

using Quillo::GameController;
using Quillo::RewardLevelPopup;
using Quillo::TypeRewardLevel;
using Vesk::Value;

// Runs the reward dialog in a scene that holds a real GameController, so a grant shows up as a
// change in its coins or in the stored hint counters. Tests open the dialog, step the clock past
// each stage and compare with values read beforehand.
class RewardLevelTest : public EndLevelTest {
 protected:
  void SetUp() override {
    EndLevelTest::SetUp();
    LoadPopups([this](engine::Scene& s, engine::Object*) {
      game = s.CreateObject("Game")->AddComponent<GameController>();
    });
    popup = PopupOf<RewardLevelPopup>("RewardLevelPopup");
    ASSERT_NE(popup, nullptr);
  }
  void Open(TypeRewardLevel type, int quantity) {
    manager->Show("RewardLevelPopup", {Value::Of(type), Value(quantity)}, closed.Callback());
  }
  // Looked up afresh on each call because the box scene comes and goes with the dialog. The result
  // is null until the scene has loaded and after it is unloaded, so a test must not keep the
  // pointer past the close.
  Quillo::ShowBoxRewardLevelController* Controller() const {
    engine::Scene* box = Box(Quillo::kSceneEffectOpenRewardLevel);
    return box ? box->FindComponent<Quillo::ShowBoxRewardLevelController>(true) : nullptr;
  }

  GameController* game = nullptr;
  RewardLevelPopup* popup = nullptr;
  Closed closed;
};

TEST_F(RewardLevelTest, CoinRewardPlaysTheBoxOnTopCreditsOnceAndCloses) {
  // Taken before the dialog opens, so the comparison below can tell an additive load from one that
  // replaces the game.
  engine::Scene* gameScene = engine::SceneManager::ActiveScene();
  const int before = game->Coins();
  Open(TypeRewardLevel::COINS, 25);
  EXPECT_FALSE(popup->nextButton->Owner()->ActiveSelf());
  Frame(2);  // the box scene loads over two frames
  ASSERT_NE(Box(Quillo::kSceneEffectOpenRewardLevel), nullptr);
  EXPECT_EQ(engine::SceneManager::ActiveScene(), gameScene);  // loaded on top, the game stays
  ASSERT_NE(Controller(), nullptr);

  Run(1.9f);
  EXPECT_EQ(game->Coins(), before);  // granted only once the box is open
  // The grant has to fall in this 0.3 s window, between 1.9 and 2.2 s after the box loaded.
  Run(0.3f);
  EXPECT_EQ(game->Coins(), before + 25);
  EXPECT_EQ(closed.calls, 0);

  // That makes 5.2 s since loading, just past the box's five-second sequence, so the dialog must
  // have closed by itself with no tap.
  Run(3.f);
  EXPECT_EQ(closed.calls, 1);
  EXPECT_FALSE(closed.cancelled);
  EXPECT_TRUE(closed.data.empty());
  EXPECT_EQ(Box(Quillo::kSceneEffectOpenRewardLevel), nullptr);
  // Checked again after the close, because a second grant made while closing would not show in the
  // earlier check.
  EXPECT_EQ(game->Coins(), before + 25);
  EXPECT_EQ(Quillo::GameData::CountReward, 1);
  EXPECT_TRUE(manager->activePopups.empty());

  // One more second would expose a late second callback.
  Run(1.f);
  EXPECT_EQ(closed.calls, 1);
  EXPECT_FALSE(popup->Owner()->ActiveSelf());
}

TEST_F(RewardLevelTest, HintRewardsRaiseTheirFreeHintCounterAndShowTheQuantity) {
  // key is the counter the reward must raise; other is the counter that must stay as it was.
  struct Case {
    TypeRewardLevel type;
    const char* key;
    const char* other;
  };
  for (const Case& c : {Case{TypeRewardLevel::BOOSTER_RANDOM, "COUNT_HINT_FREE", "COUNT_HINT_TARGET_FREE"},
                        Case{TypeRewardLevel::BOOSTER_TARGER, "COUNT_HINT_TARGET_FREE", "COUNT_HINT_FREE"}}) {
    SCOPED_TRACE(c.key);
    closed = {};
    // An unset counter reads as 1, and the grant has to build on that: with nothing stored, a
    // reward of 2 must leave 3, not 2.
    const int hints = prefs.GetInt(c.key, 1), others = prefs.GetInt(c.other, 1), coins = game->Coins();
    Open(c.type, 2);
    Frame(2);
    auto* box = Controller();
    ASSERT_NE(box, nullptr);
    Run(2.3f);
    EXPECT_EQ(prefs.GetInt(c.key, 1), hints + 2);
    EXPECT_EQ(prefs.GetInt(c.other, 1), others);
    EXPECT_EQ(game->Coins(), coins);
    const bool target = c.type == TypeRewardLevel::BOOSTER_TARGER;
    engine::Text* shown = target ? box->textHintTarget.Get() : box->textHintRandom.Get();
    EXPECT_EQ(shown->GetText(), "+2");
    EXPECT_TRUE((target ? box->hintTargetGroup : box->hintRandomGroup)->ActiveSelf());
    Run(1.5f);  // the summary card
    EXPECT_TRUE(box->popupGroup->ActiveSelf());
    EXPECT_TRUE((target ? box->hintTargetGroup2 : box->hintRandomGroup2)->ActiveSelf());
    EXPECT_FALSE(box->coinsGroup2->ActiveSelf());
    EXPECT_EQ((target ? box->textHintTarget2 : box->textHintRandom2)->GetText(), "+2");
    // Together 5.4 s since loading, enough for the sequence to end and the dialog to close before
    // the next case opens it again.
    Run(1.6f);
    EXPECT_EQ(closed.calls, 1);
    EXPECT_EQ(prefs.GetInt(c.key, 1), hints + 2);
    Frame();
  }
  // Dialogs are counted, not quantities: two rewards of 2 each give 2, not 4.
  EXPECT_EQ(Quillo::GameData::CountReward, 2);
}

TEST(RewardLevelAdRule, EveryEvenRewardAndEveryMultipleOfThree) {
  for (int c = 1; c <= 12; ++c) {
    // The due counts are written out instead of computed, so the test does not repeat the rule it
    // checks. Up to 12, only 1, 5, 7 and 11 are not due.
    const bool due = c == 2 || c == 3 || c == 4 || c == 6 || c == 8 || c == 9 || c == 10 || c == 12;
    EXPECT_EQ(RewardLevelPopup::IsRewardAdDue(c), due) << c;
  }
}

TEST_F(RewardLevelTest, ABoxSceneWithoutItsControllerIsLoggedAndOffersTheWayOut) {
  engine::SceneManager::Register("EmptyBox", [](engine::Scene& s) { s.CreateObject("Nothing"); });
  // Has to be changed before Open, which leads to the load of the scene named here.
  popup->scene = "EmptyBox";
  const int coins = game->Coins();
  Open(TypeRewardLevel::COINS, 10);
  Frame(2);
  EXPECT_TRUE(log.Contains("holds no ShowBoxRewardLevelController"));
  // Longer than a whole box sequence: without a controller nothing ends the dialog on its own, and
  // it waits for the button.
  Run(6.f);
  EXPECT_EQ(closed.calls, 0);
  ASSERT_TRUE(popup->nextButton->Owner()->ActiveSelf());
  Tap(popup->nextButton->Owner());
  Frame();
  EXPECT_EQ(closed.calls, 1);
  // Leaving by the button counts as a normal close, although no reward was given.
  EXPECT_FALSE(closed.cancelled);
  EXPECT_EQ(game->Coins(), coins);  // nothing granted without the box
}

}  // namespace
}  // namespace endlevel_test
