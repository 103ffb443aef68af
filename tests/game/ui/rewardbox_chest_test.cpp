// The avatar chest: it waits for a tap, opens once, pays a gift chest's random bonus, and the
// collect button unlocks the avatar and ends the scene.
#include <set>

#include "endlevel_fixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Text.h"
#include "game/profile/LoadResourcesData.h"
#include "game/ui/endlevel/RewardBoxScenes.h"

namespace endlevel_test {
namespace {

using Quillo::ShowBoxController;

// Works the chest without a GameController: coin grants go to a hook that records them, while
// hints are read from the stored counters. Each test loads the chest, taps it and follows its
// timers.
class RewardBoxChestTest : public EndLevelTest {
 protected:
  void SetUp() override {
    EndLevelTest::SetUp();
    Load([](engine::Scene& s) { s.CreateObject("Game"); });
    Quillo::RegisterRewardBoxScenes();
    // The hook is static and holds this fixture's address, so each SetUp points it at the current
    // fixture before a chest can pay out.
    ShowBoxController::onGrantCoins = [this](int amount) { coins.push_back(amount); };
  }
  /// Loads the chest additively, configured as its openers do before its first frame.
  void LoadChest(bool gift) {
    // A test may load several chests in turn; the previous one is dropped first so that Find and
    // chest refer to the new one only.
    if (box) engine::SceneManager::Unload(box);
    Frame();
    box = engine::SceneManager::Load(Quillo::kSceneEffectOpenChest, engine::LoadSceneMode::Additive);
    ASSERT_NE(box, nullptr);
    chest = box->FindComponent<ShowBoxController>(true);
    ASSERT_NE(chest, nullptr);
    // Everything the chest needs to know is set between the load and this first frame.
    chest->IsGiftAvatar = gift;
    chest->OnEndCloseEffect = [this] { ++ended; };
    Frame();
  }
  engine::Object* Find(const char* name) const { return box->Find(name); }
  // Unset counters read as 1 each, so the sum starts at 2; only its change means anything.
  int Hints() const { return prefs.GetInt("COUNT_HINT_FREE", 1) + prefs.GetInt("COUNT_HINT_TARGET_FREE", 1); }

  engine::Scene* box = nullptr;
  ShowBoxController* chest = nullptr;
  int ended = 0;
  std::vector<int> coins;
};

TEST_F(RewardBoxChestTest, StandardChestOpensOnTapOnceAndCollectingUnlocksTheAvatar) {
  LoadChest(false);
  ASSERT_NE(Find("LootboxClosed"), nullptr);
  EXPECT_TRUE(chest->tapToOpen->ActiveSelf());
  Run(3.f);
  EXPECT_FALSE(chest->isOpened);  // nothing opens the chest but a tap
  // The avatar is already chosen before the tap, and indexRandom must point at the same entry of
  // the avatar list as the picture shown.
  const std::string won = chest->iconAvatar->emoji;
  EXPECT_EQ(won, Quillo::LoadResourcesData::ListSpritesAvatarProfile()[size_t(chest->indexRandom)]);
  EXPECT_FALSE(chest->groupAvatar->GetText().empty());

  const int hints = Hints();
  Tap(chest->tapArea->Owner());
  EXPECT_TRUE(chest->isOpened);
  EXPECT_FALSE(chest->tapToOpen->ActiveSelf());
  // The second tap lands while the chest is still opening, when a repeated start would do the most
  // harm.
  Run(0.4f);
  Tap(chest->tapArea->Owner());  // a second tap does nothing
  Run(0.3f);
  EXPECT_NE(Find("LootboxOpened"), nullptr);
  // Still a single entry after two taps, so the opening effect was not started twice.
  EXPECT_EQ(chest->DesFxObjs.size(), 1u);
  EXPECT_TRUE(chest->iconAvatar->Owner()->ActiveSelf());  // straight to the avatar, no bonus
  EXPECT_TRUE(coins.empty());
  EXPECT_EQ(Hints(), hints);
  Run(1.f);
  ASSERT_TRUE(chest->popupGetReward->ActiveSelf());

  Tap(chest->collectButton->Owner());
  Frame();
  EXPECT_FALSE(chest->popupGetReward->ActiveSelf());
  EXPECT_TRUE(chest->scrollAvatar->ActiveSelf());
  // The unlock has to be stored within these two seconds, before the scene reports its end, so a
  // listener to the end callback finds the avatar already unlocked.
  Run(2.f);
  EXPECT_TRUE(Quillo::LoadResourcesData::IsCheckAvatarUnlock(chest->indexRandom, chest->currentType));
  EXPECT_FALSE(chest->iconAvatar->Owner()->ActiveSelf());
  EXPECT_EQ(ended, 0);
  Run(2.f);
  EXPECT_EQ(ended, 1);
  // Collecting again after the end must not start another ending; 4 s is as long as the first one
  // took.
  Tap(chest->collectButton->Owner());
  Run(4.f);
  EXPECT_EQ(ended, 1);
}

// Opens gift chests under successive seeds until coins, a random hint and a target hint have each
// come up, giving up after twelve. With fixed seeds a failure can be repeated.
TEST_F(RewardBoxChestTest, GiftChestPaysExactlyOneRandomBonusAndShowsIt) {
  std::set<std::string> seen;
  for (uint64_t seed = 1; seed <= 12 && seen.size() < 3; ++seed) {
    engine::Random::Seed(seed);
    coins.clear();
    LoadChest(true);
    // Read anew for each chest, because the stored counters keep what earlier chests paid.
    const int random = prefs.GetInt("COUNT_HINT_FREE", 1), target = prefs.GetInt("COUNT_HINT_TARGET_FREE", 1);
    Tap(chest->tapArea->Owner());
    Run(0.7f);
    const int gotRandom = prefs.GetInt("COUNT_HINT_FREE", 1) - random;
    const int gotTarget = prefs.GetInt("COUNT_HINT_TARGET_FREE", 1) - target;
    // One coin payment counts as 1 whatever its amount, and a hint bonus raises its counter by 1,
    // so a sum of 1 rules out both a missing and a double bonus.
    ASSERT_EQ(int(coins.size()) + gotRandom + gotTarget, 1) << seed;
    if (!coins.empty()) {
      seen.insert("coins");
      EXPECT_TRUE(coins[0] == 100 || coins[0] == 150 || coins[0] == 200 || coins[0] == 125) << coins[0];
      EXPECT_TRUE(chest->coinObj->ActiveSelf());
      EXPECT_EQ(chest->coinText->GetText(), std::to_string(coins[0]));
    } else {
      seen.insert(gotRandom ? "random" : "target");
      EXPECT_TRUE((gotRandom ? chest->hint1Obj : chest->hintTargetObj)->ActiveSelf());
    }
    EXPECT_FALSE(chest->iconAvatar->Owner()->ActiveSelf());  // the bonus shows first
    // At 2.2 s after the tap the bonus must be gone and the avatar in its place.
    Run(1.5f);
    EXPECT_FALSE(chest->coinObj->ActiveSelf());
    EXPECT_FALSE(chest->hint1Obj->ActiveSelf());
    EXPECT_FALSE(chest->hintTargetObj->ActiveSelf());
    EXPECT_TRUE(chest->iconAvatar->Owner()->ActiveSelf());
  }
  EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
}  // namespace endlevel_test
