// The level lifecycle in the game scene: a new player's first level, the end-of-level sequence
// and its waits, the totals of new and replayed levels, the start-of-level popups and analytics,
// and where the player goes after a level.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "controller_fixture.h"
#include "engine/core/Object.h"
#include "game/services/ads/AdNetwork.h"
#include "game/puzzle/wheel/LetterWheel.h"
#include "game/puzzle/wheel/SelectedLetters.h"
#include "game/ui/CoinRewardSpecialPopup1.h"
#include "game/ui/tutorials/IntroCharacterPopup.h"
#include "game/ui/tutorials/IntroRewardButtonInGamePopup.h"
#include "game/ui/UIController.h"
#include "game/services/services_test_support.h"

namespace controller_test {
namespace {

// Takes the place of a dialog to keep what its opener passed; closed by the test.
class RecordingPopup : public Vesk::Popup {
  ENGINE_COMPONENT(RecordingPopup)
 public:
  Vesk::ValueList received;
  void OnShowing(const Vesk::ValueList& inData) override { received = inData; }
};

RecordingPopup* Intercept(const std::string& id) {
  Vesk::PopupManager* m = Vesk::PopupManager::Instance();
  engine::Object* o = m->Owner()->CreateChild("Recording" + id);
  o->SetActive(false);
  auto* popup = o->AddComponent<RecordingPopup>();
  m->popupInfos.insert(m->popupInfos.begin(), {id, popup});  // matched before the real one
  return popup;
}

int Number(const GameController* gc) {
  const Quillo::LevelData* level = gc->CurrentActiveLevel.levelData;
  return level ? level->GameLevelNumber : 0;
}

bool LoggedLevelEvent(const engine::Log::Capture& log) {
  for (const engine::LogLine& l : log.Lines())
    if (const size_t at = l.text.find("Log event Level_"); at != std::string::npos &&
        std::isdigit(static_cast<unsigned char>(l.text[at + 16])))  // a milestone, not "Level_unlocked"
      return true;
  return false;
}

}  // namespace

TEST_F(ControllerTest, NewPlayerPlaysLevelOneFinishesAtHomeAndStartsLevelTwoFromThere) {
  GameController* gc = StartGame();
  ASSERT_NE(gc, nullptr);
  EXPECT_EQ(ScreenId(), "game");
  EXPECT_EQ(Screens()->backStack, std::vector<std::string>{"home"});
  EXPECT_EQ(Number(gc), 1);
  EXPECT_EQ(gc->Coins(), 500);
  EXPECT_EQ(gc->LastCompletedLevelNumber, 0);
  const std::string level1 = gc->CurrentActiveLevel.levelData->Id();
  ASSERT_NE(gc->GetLevelSaveData(level1), nullptr);

  gc->TestLevelComplete();
  EXPECT_TRUE(gc->overlay->ActiveSelf());
  EXPECT_EQ(gc->LastCompletedLevelNumber, 1);
  EXPECT_EQ(prefs.GetInt("START_FIRST_LEVEL_IN_GAME", 0), 1);
  EXPECT_TRUE(log.Contains("Save First Game Done"));
  EXPECT_TRUE(log.Contains("[GameController] Level 1 complete"));
  EXPECT_EQ(gc->GetLevelSaveData(level1), nullptr);  // a completed level starts empty next time

  // The sequence asks the home page for the level-up effect before its last popup; the home
  // page plays it, and clears the request, as soon as it shows.
  bool levelUpRequested = false;
  const auto closed = CloseEveryPopupUntil([&] {
    levelUpRequested = levelUpRequested || Quillo::UIController::IsNeedShowEffectLevelUp();
    return ScreenId() == "home";
  });
  EXPECT_EQ(closed, std::vector<std::string>{"EndGamePopup"});  // level 1 has no reward box
  EXPECT_EQ(ScreenId(), "home");
  EXPECT_EQ(gc->CurrentActiveLevel.levelData, nullptr);
  EXPECT_NE(gc->CurrentActiveLevel.categoryInfo, nullptr);
  EXPECT_TRUE(levelUpRequested);

  Play(gc->LastCompletedLevelNumber + 1);
  EXPECT_EQ(ScreenId(), "game");
  EXPECT_EQ(Number(gc), 2);
  EXPECT_TRUE(gc->IsGamePlay);
}

TEST_F(ControllerTest, TheEndOfLevelSequenceWaitsOnlyOutsideATestCompletion) {
  GameController* gc = StartGame();
  gc->CompleteLevel(gc->CurrentActiveLevel, false);
  Run(1.25f);
  EXPECT_EQ(gc->CountLevelComplete, 0);
  Run(0.1f);
  EXPECT_EQ(gc->CountLevelComplete, 1);  // the ad request comes after 1.3 s
  EXPECT_EQ(TopPopup(), "");
  Run(0.25f);
  EXPECT_EQ(TopPopup(), "EndGamePopup");  // and the popups 0.2 s later

  CloseEveryPopupUntil([] { return ScreenId() == "home"; });
  Play(2);
  gc->TestLevelComplete();
  Frame(2);
  EXPECT_EQ(gc->CountLevelComplete, 2);
  EXPECT_EQ(TopPopup(), "EndGamePopup");
}

TEST_F(ControllerTest, ANewLevelAddsPointsAndCoinTotalsAReplayAddsNothingAndKeepsProgress) {
  GameController* gc = StartGame();
  RecordingPopup* endPopup = Intercept("EndGamePopup");
  struct Case {
    int level;
    bool replay;
  };
  gc->LastCompletedLevelNumber = 5;
  for (const Case& c : {Case{3, true}, Case{6, false}}) {
    SCOPED_TRACE(c.level);
    Play(c.level);
    const Quillo::ActiveLevel level = gc->CurrentActiveLevel;
    const int points = int(level.levelData->LettersU32().size()) * int(std::lround(std::sqrt(double(c.level))));
    const int words = int(level.levelData->Words().size());
    const bool categoryEnds = level.categoryInfo->LevelDatas.back().GameLevelNumber == c.level;
    const int before = gc->GamePoints;
    gc->TestLevelComplete();
    CloseEveryPopupUntil([&] { return endPopup->isShowing; });
    ASSERT_TRUE(endPopup->isShowing);
    const Vesk::ValueList& d = endPopup->received;
    ASSERT_EQ(d.size(), 17u);
    ASSERT_NE(d[0].As<Quillo::ActiveLevel>(), nullptr);
    EXPECT_EQ(d[0].As<Quillo::ActiveLevel>()->levelData, level.levelData);
    EXPECT_EQ(d[1].AsBool(), c.replay);
    EXPECT_EQ(d[2].AsInt(), before);
    EXPECT_EQ(d[12].AsInt(), words);
    EXPECT_EQ(d[15].AsFloat(), 0.f);
    EXPECT_EQ(d[16].AsFloat(), 0.f);
    EXPECT_EQ(gc->LastCompletedLevelNumber, c.replay ? 5 : c.level);
    if (c.replay) {
      EXPECT_EQ(gc->GamePoints, before);
      for (int i : {3, 4, 5, 6, 7, 8, 9, 11, 13, 14}) EXPECT_EQ(d[size_t(i)].AsInt(), 0) << "value " << i;
    } else {
      EXPECT_EQ(gc->GamePoints, before + points);
      EXPECT_EQ(d[3].AsInt(), points);
      const int categoryCoins = categoryEnds ? level.categoryInfo->coinsAwarded : 0;
      EXPECT_EQ(d[4].AsInt(), categoryCoins);
      EXPECT_EQ(d[11].AsInt(), (categoryCoins + words) * gc->coinsMultiplier);
      EXPECT_EQ(gc->coinsMultiplier, Quillo::MyRemoteConfigGame::CoinRewardPerWord.MyCoin());
      EXPECT_EQ(d[13].AsInt(), gc->Coins());
    }
    endPopup->HideWithAction("play_next");
    CloseEveryPopupUntil([] { return ScreenId() == "home"; });
  }
}

TEST_F(ControllerTest, StartOfLevelAnalyticsAndPopupsFollowTheLastCompletedLevelAndShowOnce) {
  GameController* gc = StartGame();
  const services_test::ScopedServices services([] { Frame(); });
  ASSERT_TRUE(services.Ready());
  struct Case {
    int lastCompleted;
    bool levelEvent;     // "Level_<L+1>" is reported
    const char* popup;   // shown at the first start, "" for none
  };
  // A popup whose feature is still a stand-in stays away from the player.
  auto shownOnceBuilt = [](bool built, const char* id) { return built ? id : ""; };
  for (const Case& c :
       {Case{5, true, ""},
        Case{6, false, shownOnceBuilt(Quillo::IntroRewardButtonInGamePopup::IsBuilt, "IntroRewardButtonInGamePopup")},
        Case{2, false, shownOnceBuilt(Quillo::IntroCharacterPopup::IsBuilt, "IntroCharacterPopup")},
        Case{12, false, shownOnceBuilt(Quillo::CoinRewardSpecialPopup1::IsBuilt, "CoinRewardSpecialPopup1")},
        Case{14, true, ""}}) {
    SCOPED_TRACE(c.lastCompleted);
    gc->LastCompletedLevelNumber = c.lastCompleted;
    log.Clear();
    Play(c.lastCompleted + 1);
    EXPECT_EQ(LoggedLevelEvent(log), c.levelEvent);
    if (c.levelEvent) EXPECT_TRUE(log.Contains("Log event Level_" + std::to_string(c.lastCompleted + 1)));
    EXPECT_EQ(TopPopup(), c.popup);
    while (CloseTopPopup()) Frame();
    Play(c.lastCompleted + 1);  // the next start shows nothing of it
    EXPECT_EQ(TopPopup(), "");
  }
}

TEST_F(ControllerTest, InTheNextLevelModeThePlayerPlaysOnUntilACategoryOrTheGameEnds) {
  Quillo::MyRemoteConfigGame::NextLevelAfterClosePopupEndGame.indexMode = 1;
  GameController* gc = StartGame();
  const Quillo::CategoryInfo* first = gc->CurrentActiveLevel.categoryInfo;
  ASSERT_GE(first->LevelDatas.size(), 2u);

  gc->TestLevelComplete();  // level 1 of the first category
  CloseEveryPopupUntil([&] { return Number(gc) == 2; });
  EXPECT_EQ(ScreenId(), "game");
  EXPECT_EQ(Number(gc), 2);
  EXPECT_EQ(prefs.GetInt("Wait_To_Set_Funiture", 0), 0);

  const int lastOfCategory = first->LevelDatas.back().GameLevelNumber;
  gc->LastCompletedLevelNumber = lastOfCategory - 1;
  Play(lastOfCategory);
  gc->TestLevelComplete();
  CloseEveryPopupUntil([] { return ScreenId() == "home"; });
  EXPECT_EQ(ScreenId(), "home");  // the house step waits on the home page
  EXPECT_EQ(prefs.GetInt("Wait_To_Set_Funiture", 0), 1);
  EXPECT_TRUE(first->IsJustComplete);
  const Quillo::HouseBuilding& pack = gc->PackInfos().front();
  EXPECT_EQ(gc->GetIndexSpriteFurniure(pack.packName + "0"), -2);

  // After the last level of the game there is no next one: home.
  const int lastLevel = gc->Catalogue().LevelCount();
  gc->LastCompletedLevelNumber = lastLevel - 1;
  Play(lastLevel);
  ASSERT_EQ(Number(gc), lastLevel);
  gc->PlayNextLevel(gc->CurrentActiveLevel);
  EXPECT_EQ(ScreenId(), "home");
}

TEST_F(ControllerTest, TheBackKeyLeavesALevelButWaitsWhileACompletedLevelWindsDown) {
  prefs.SetInt(Quillo::Ads::AdNetwork::kKeyConsent, 1);  // answered before: the ad question takes no key
  GameController* gc = StartGame();
  const std::string id = gc->CurrentActiveLevel.levelData->Id();
  engine::Input::PressBack();
  Frame();
  EXPECT_EQ(ScreenId(), "home");
  EXPECT_EQ(gc->CurrentActiveLevel.levelData, nullptr);
  EXPECT_NE(gc->GetLevelSaveData(id), nullptr);  // its progress waits for the next start
  EXPECT_EQ(gc->LastCompletedLevelNumber, 0);

  Play(1);
  gc->CompleteLevel(gc->CurrentActiveLevel, false);
  Run(0.5f);
  engine::Input::PressBack();
  Frame();
  EXPECT_EQ(ScreenId(), "game");
  EXPECT_TRUE(gc->IsEndingLevel());
  CloseEveryPopupUntil([] { return ScreenId() == "home"; });
  EXPECT_EQ(ScreenId(), "home");
  EXPECT_EQ(Screens()->backStack, std::vector<std::string>{});
}

TEST_F(ControllerTest, TheWheelsWordsAndLettersReachTheControllerAndTheRow) {
  GameController* gc = StartGame();
  Quillo::LetterWheel* wheel = gc->letterWheel;
  ASSERT_NE(wheel, nullptr);
  wheel->OnSelectedLettersUpdated.Emit("Ä");
  wheel->OnSelectedLettersUpdated.Emit("ÄH");
  EXPECT_EQ(gc->selectedLetters->list.size(), 2u);
  EXPECT_EQ(gc->selectedLetters->TileLetter(1), "H");
  wheel->OnNeedRemoveAllSelected();
  EXPECT_TRUE(gc->selectedLetters->list.empty());
  wheel->OnWordSelected.Emit("ÄHRE");
  EXPECT_EQ(gc->lastWord, "ÄHRE");
  EXPECT_TRUE(log.Contains("Word selected: ÄHRE"));
}

TEST_F(ControllerTest, NextLevelByInputReloadsTheSceneWithTheNewProgress) {
  GameController* gc = StartGame();
  gc->NextLevelByInput(0);  // ignored
  EXPECT_EQ(gc->LastCompletedLevelNumber, 0);
  gc->NextLevelByInput(10);
  Frame(3);
  GameController* reloaded = GameController::Instance();
  ASSERT_NE(reloaded, nullptr);
  EXPECT_NE(reloaded, gc);
  EXPECT_EQ(reloaded->LastCompletedLevelNumber, 9);
  EXPECT_EQ(Number(reloaded), 10);  // still a new player: straight into the next level
}

}  // namespace controller_test
