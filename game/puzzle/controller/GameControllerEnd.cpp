// Completing a level: the totals, the 17-value data array, the timed end-of-level sequence and
// where the player goes afterwards.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/storage/Prefs.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/events/DailyEventButton.h"
#include "game/events/daily/DailyEventUIGamePlay.h"
#include "game/events/EventMidWeekButton.h"
#include "game/events/EventMondayButton.h"
#include "game/events/EventThursdayButton.h"
#include "game/events/EventTuesdayButton.h"
#include "game/events/EventWeekendButton.h"
#include "game/events/MiniQuest1Popup.h"
#include "game/events/MiniQuestButton.h"
#include "game/framework/PopupManager.h"
#include "game/framework/SaveManager.h"
#include "game/framework/ScreenManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/wheel/LetterText.h"
#include "game/puzzle/catalogue/LevelCatalogue.h"
#include "game/puzzle/controller/LevelSaveData.h"
#include "game/puzzle/hints/TutorialShowIntro.h"
#include "game/rankings/LoadAssetUserFakeRanking.h"
#include "game/rankings/LoadAssetUserWeeklyRanking.h"
#include "game/services/GameAnalytics.h"
#include "game/services/ads/MyAdsManager.h"
#include "game/time/InternetChecker.h"
#include "game/ui/UIController.h"

namespace Quillo {
namespace {

using G = MyRemoteConfigGame;
using Vesk::Value;
using Vesk::ValueList;

// Ends a level and decides where the player goes next. CompleteLevel records progress and totals,
// packs them into a 17-value array and starts EndLevelSequence, which shows the rewards, runs the
// event checks one after another and then reaches OnLevelCompletePopupClosed, through a popup or
// directly. That method either starts the next level or goes home. Whether the level is a replay
// is decided once at the start and carried in the array and in endLevelIsReplay_, because replays
// earn nothing. Daily games branch off at the top of CompleteLevel but share the route home.
void SetFlushed(const char* key, int value) {
  engine::Prefs::Current().SetInt(key, value);
  engine::Prefs::Current().Flush();
}

UIController* UI() { return UIController::Instance(); }

// Resumes a sequence once an event's end-of-level check has finished.
engine::CallbackAwaiter<bool> AwaitCheck(void (*check)(const std::function<void()>&)) {
  // The sequence sleeps until the check calls back, so a check must call its callback even when it
  // has nothing to show. The value true carries no meaning; it only satisfies the awaiter's type.
  return engine::WaitCallback<bool>([check](std::function<void(bool)> done) { check([done] { done(true); }); });
}

}  // namespace

// Shared by the normal and the daily ending, since both store their coroutine in endSequence_.
bool GameController::IsEndingLevel() const { return engine::Coroutines::IsRunning(endSequence_); }

void GameController::TestLevelComplete() {
  if (!CurrentActiveLevel.levelData) return;
  // The test flag sets both waits of the end sequence to zero; progress and totals are recorded as
  // usual.
  CompleteLevel(CurrentActiveLevel, true);
}

void GameController::CompleteLevel(const ActiveLevel& level, bool isTest) {
  if (IsDailyGame) {
    CompleteLevelDailyGame(level, isTest);
    return;
  }
  if (!level.levelData) return;
  // Without this guard a second call would count the level's points again and start a second
  // sequence.
  if (IsEndingLevel()) {
    engine::Log::Warning("[GameController] The level is already being completed");
    return;
  }
  const LevelData& data = *level.levelData;
  const int number = data.GameLevelNumber;

  // Zero means no level was completed before. This has to be tested before the number is raised
  // further down.
  if (LastCompletedLevelNumber == 0) {
    engine::Log::Info("Save First Game Done");
    SetFlushed("START_FIRST_LEVEL_IN_GAME", 1);
  }
  StopHintTimers();
  engine::Log::Info("[GameController] Level " + std::to_string(number) + " complete");
  if (level.levelSaveData) level.levelSaveData->ResetKeyMiniQuest();

  // Compared before LastCompletedLevelNumber is raised, or every level would look like a replay.
  // With 12 completed, level 12 is a replay and level 13 is new.
  const bool replay = LastCompletedLevelNumber >= number;
  const int extraWordsFound = level.levelSaveData ? level.levelSaveData->extraWords : 0;
  GameAnalytics::LogEventMultiParam("LEVEL_END", {{"BonusWords", std::to_string(extraWordsFound)},
                                        {"BoosterCellRandom", std::to_string(countTotalHint)},
                                        {"BoosterCellTarget", std::to_string(countTotalHintTarget)},
                                        {"Level", std::to_string(number)}});
  if (!replay && IsFirstDayPlayGame()) GameAnalytics::SetProperties("Day_1_Level", std::to_string(number));

  // The maximum keeps a replay of an early level from lowering the progress.
  LastCompletedLevelNumber = std::max(LastCompletedLevelNumber, number);
  Vesk::SaveManager::RequestSaveIfAny();  // a finished level must survive a crash

  if (LoadAssetUserWeeklyRanking::IsReachLevel()) LoadAssetUserWeeklyRanking::CheckWeeklyRanking();
  FindWordSugget(level, 2, "");
  LoadAssetUserWeeklyRanking::UpdateMyRank();
  LoadAssetUserFakeRanking::UpdateMyRank(false);

  levelSaveDatas.erase(data.Id());  // a completed level starts empty next time

  EndLevelTotals totals;
  totals.isReplay = replay;
  // Taken before the points are added, so the popup data holds both the old score and the gain.
  totals.pointsBefore = GamePoints;
  totals.isTest = isTest;
  if (!replay) {
    const int letters = int(data.LettersU32().size());
    // Points grow with the root of the level number, rounded to the nearest integer. Six letters
    // at level 30 give 6 * 5 = 30, and at level 31 they give 6 * 6 = 36.
    totals.points = letters * int(std::lround(std::sqrt(double(number))));
    GamePoints += totals.points;
    // LastCompletedLevelNumber has already been raised here, so this level counts as completed in
    // the test.
    totals.categoryCompleted = level.categoryInfo && IsCategoryCompleted(*level.categoryInfo);
    if (totals.categoryCompleted) totals.categoryCoins = level.categoryInfo->coinsAwarded;
    // One coin per board word and per extra word plus the category award, all multiplied. With an
    // award of 20, 8 words, 3 extra words and a multiplier of 2, that is 31 * 2 = 62.
    totals.totalCoins = (totals.categoryCoins + int(data.Words().size()) + extraWordsFound) * coinsMultiplier;
    if (extraWordsFound > 0) {
      SetCountAllBonus(CountAllBonus() + extraWordsFound);
      GameAnalytics::SetProperties("BonusWords", std::to_string(CountAllBonus()));
    }
  }
  // Kept in a member because the popup's close callback receives only the popup's own output.
  endLevelIsReplay_ = replay;

  if (UIController* ui = UI()) ui->ShowRateApp();
  ValueList endData = BuildEndLevelData(level, totals);
  endSequence_ = StartCoroutine(EndLevelSequence(std::move(endData)));
}

// Fills the array by fixed position. Readers use the indexes directly, as EndLevelSequence does
// with 0, 1, 15 and 16, so a position cannot move without changing them too.
ValueList GameController::BuildEndLevelData(const ActiveLevel& level, const EndLevelTotals& t) const {
  const LevelData& data = *level.levelData;
  const int extra = level.levelSaveData ? level.levelSaveData->extraWords : 0;
  // Read once, so every balance entry in the array shows the same moment.
  const int coins = Coins();
  const bool categoryDone = !t.isReplay && t.categoryCompleted;
  // Turns a gain into 0 for a replay, so the popup data claims no earnings that were not made.
  const auto onlyNew = [&t](int v) { return t.isReplay ? 0 : v; };
  ValueList d(17);
  d[0] = Value::Of(level);
  d[1] = Value(t.isReplay);
  d[2] = Value(t.pointsBefore);
  d[3] = Value(onlyNew(t.points));
  d[4] = Value(onlyNew(t.categoryCoins));
  d[5] = Value(categoryDone ? coins : 0);
  d[6] = Value(categoryDone ? coins : 0);
  d[7] = Value(onlyNew(extra));
  d[8] = Value(onlyNew(extra > 0 ? coins : 0));
  d[9] = Value(onlyNew(extra > 0 ? coins : 0));
  d[10] = Value(catalogue_->IsLastLevel(data));
  d[11] = Value(onlyNew(t.totalCoins));
  d[12] = Value(int(data.Words().size()));
  d[13] = Value(onlyNew(coins));
  d[14] = Value(onlyNew(coins));
  // Kept as floats because the sequence reads both waits with AsFloat.
  d[15] = Value(t.isTest ? 0.f : kEndLevelFirstWait);
  d[16] = Value(t.isTest ? 0.f : kEndLevelSecondWait);
  return d;
}

engine::CallbackAwaiter<bool> GameController::ShowAndWait(const std::string& id, ValueList data,
                                                          std::function<void()> afterShow) {
  // Everything is captured by value, because the lambda can run after this function has returned.
  return engine::WaitCallback<bool>([id, data = std::move(data), afterShow](std::function<void(bool)> done) {
    Vesk::PopupManager* popups = Vesk::PopupManager::Instance();
    if (popups) popups->Show(id, data, [done](bool cancelled, const ValueList&) { done(cancelled); });
    // Runs as soon as the popup has been requested, not when it closes, and also when there is no
    // popup manager.
    if (afterShow) afterShow();
    // Without this the sequence would stay suspended, IsEndingLevel would remain true and no
    // further level could be completed.
    if (!popups) done(false);  // nothing to wait for
  });
}

engine::Task GameController::EndLevelSequence(ValueList data) {
  if (TutorialShowIntro* tutorial = tutorialShowIntro.Get()) {
    tutorial->HideHand();
    tutorial->HideTextBox();
  }
  if (UIController* ui = UI()) ui->ShowHideTopBarContainer(true);
  ShowOverlay(true);

  co_await engine::WaitSeconds(data[15].AsFloat());
  ++CountLevelComplete;
  MyAdsManager::IsShowAdsFullAtEndLevel = MyAdsManager::ShowInterstitialV3();
  co_await engine::WaitSeconds(data[16].AsFloat());

  // The reward box of the level just completed; a replayed level has paid its box already.
  const auto& items = PlexaroAsset().AllLevels();
  // CompleteLevel has already raised this number, so for a new level it is the one just finished.
  const int last = LastCompletedLevelNumber;
  if (data[1].AsBool()) {
    engine::Log::Info("[GameController] Replayed level: no level reward");
  } else if (last >= 1 && size_t(last) <= items.size()) {
    // Level numbers start at 1 and the list at 0, so level 7 uses entry 6. The range check above
    // keeps the subtraction valid.
    const LevelsItem& item = items[size_t(last - 1)];
    if (item.RewardQuantity > 0) {
      ValueList reward{Value::Of(item.Type), Value(item.RewardQuantity)};
      co_await ShowAndWait("RewardLevelPopup", std::move(reward));
    }
  } else {
    engine::Log::Error("[GameController] No level item for level " + std::to_string(last));
  }

  if (IsQuestActive() && MiniQuestButton::IsQuestComplete()) {
    std::function<void()> finishQuest = [] {
      // The quest is reset while its popup is still open, so its state does not depend on the
      // player closing it.
      MiniQuestButton::ResetQuest();
      MiniQuestButton::IncreaseCountQuestComplete();
      MiniQuestButton::SendAnalyticsQuestComplete();
    };
    co_await ShowAndWait("QuestCompletePopup", ValueList(), std::move(finishQuest));
  }

  const ActiveLevel* level = data[0].As<ActiveLevel>();
  // Event progress is updated before the checks below, so they work on this level's result.
  if (level) SetEndGame(*level);
  // The checks are awaited in turn, so one event's popups are finished before the next event
  // starts.
  co_await AwaitCheck(&EventMondayButton::CheckEndGame);
  co_await AwaitCheck(&EventMidWeekButton::CheckEndGame);
  co_await AwaitCheck(&EventWeekendButton::CheckEndGame);
  co_await AwaitCheck(&EventTuesdayButton::CheckEndGame);

  Vesk::PopupManager* popups = Vesk::PopupManager::Instance();
  // When the effect is switched off or no popup manager exists, the else branch acts as if the
  // player had chosen to play on, so both routes share the same closing code.
  if (G::ShowEffectWhenEndGame.IsModeB() && popups) {
    auto self = WeakSelf();
    popups->Show("EndGamePopup", data, [self](bool cancelled, const ValueList& out) {
      if (auto* gc = static_cast<GameController*>(self.Get())) gc->OnLevelCompletePopupClosed(cancelled, out);
    });
  } else {
    const ValueList playNext{Value("play_next")};
    OnLevelCompletePopupClosed(false, playNext);
  }
}

void GameController::SetEndGame(const ActiveLevel& level) {
  const std::string letters = level.levelData ? level.levelData->Letters() : std::string();
  // The mode B setting updates the weekend letters even when that event is not active.
  if (EventWeekendButton::IsActiveNotCompleteAndReachedAtEndGame() || G::TestChangeGameToModeQuote.IsModeB())
    EventWeekendButton::UpdateLetters(letters);
  if (EventTuesdayButton::IsActiveNotCompleteAndReachedAtEndGame()) EventTuesdayButton::UpdateLetters(letters);
  UIController::SetIsNeedShowEffectLevelUp(true);
  // The internet check stands last, so it runs only when the event could really advance.
  if (EventThursdayButton::IsActive() && !EventThursdayButton::IsComplete() &&
      EventThursdayButton::IsReachLevelAtEndGame() && InternetChecker::CheckInternet()) {
    // The count is raised before HasReward is asked, so the level that reaches the goal also
    // completes the event.
    EventThursdayButton::SetCountLevelComplete(EventThursdayButton::CountLevelComplete() + 1);
    if (EventThursdayButton::HasReward()) EventThursdayButton::SetComplete();
  }
}

void GameController::OnLevelCompletePopupClosed(bool cancelled, const ValueList& outData) {
  // Playing on needs exactly one returned value, play_next, from a popup that was not cancelled;
  // anything else leads home.
  const bool playNext = !cancelled && outData.size() == 1 && outData[0].AsString("") == "play_next";
  const ActiveLevel level = CurrentActiveLevel;

  // A category finished by this level frees the next furniture step of its house (a replay
  // finishes nothing, so a choice already made is never reset).
  bool categoryDone = false, packDone = false;
  if (!endLevelIsReplay_ && level.packInfo && level.categoryInfo && IsCategoryCompleted(*level.categoryInfo)) {
    categoryDone = true;
    level.categoryInfo->IsJustComplete = true;
    // The key joins pack name and category index, so pack Villa with index 2 uses Villa2.
    UpdateListIndexFurniture(level.packInfo->packName + std::to_string(level.IndexCategory()), -2);
    SetFlushed("Wait_To_Set_Funiture", 1);
    // Tested only after a category is finished, so packDone implies categoryDone.
    if (IsPackCompleted(*level.packInfo)) {
      packDone = true;
      SetFlushed("Key_Start_New_House", 1);
    }
  }
  // Cleared after its use above, so the flag does not outlive the level it describes.
  endLevelIsReplay_ = false;

  // A finished category sends the player home even if play_next was chosen.
  if (playNext && G::NextLevelAfterClosePopupEndGame.IsModeB() && !categoryDone && !packDone) {
    MiniQuestButton::IsReady = true;
    // Read before CheckQuestActive, which can change it. Only a step from inactive to active sets
    // IsOpenGameFromThisPopup to false; the other three combinations set it to true.
    const bool wasActive = MiniQuestButton::IsQuestActive();
    MiniQuestButton::CheckQuestActive();
    // The next start shows the quest popup only for a quest that has just begun.
    MiniQuest1Popup::IsOpenGameFromThisPopup = !(!wasActive && MiniQuestButton::IsQuestActive());
    PlayNextLevel(level);
    return;
  }
  BackToHome(false);
}

void GameController::PlayNextLevel(const ActiveLevel& level) {
  HouseBuilding* pack = nullptr;
  CategoryInfo* category = nullptr;
  int index = 0;
  // The pack, category and index are filled by this call and used only when it succeeds. Failure
  // means there is no next level, and the player lands on the home screen.
  if (level.levelData && catalogue_->GetNextLevel(*level.levelData, pack, category, index)) {
    IsGamePlay = true;
    StartLevel(pack, category, index);
    if (UIController* ui = UI()) ui->CheckButtonReward();
    const int next = LastCompletedLevelNumber + 1;
    GameAnalytics::LogEventWithParamLevel("LEVEL", next);
    GameAnalytics::SetProperties("Level_unlocked", std::to_string(next));
    return;
  }
  GetOrderCategoryCurrent(false);
  if (Vesk::ScreenManager* screens = Vesk::ScreenManager::Instance()) screens->Home();
  if (UIController* ui = UI()) ui->UpdateUI();
}

void GameController::BackToHome(bool isWinOrLoseGame) {
  // Only leaving an unfinished daily game in mode A needs a confirmation. A won or lost game
  // passes true and goes straight home.
  if (IsDailyGame && G::TestDailyGameNewMode.IsModeA() && !isWinOrLoseGame) {
    auto self = WeakSelf();
    DailyEventUIGamePlay* bar = DailyEventUIGamePlay::instance;
    // The clock stands still while the question is open; the second callback starts it again if
    // the player stays.
    if (bar) bar->SetPauseDailyGame(true);
    DailyEventButton::ConfirmLeaveDailyGame(
        [self] {
          // Recorded before the controller is looked up, so the loss counts even if the controller
          // no longer exists.
          DailyEventButton::SetIsLose(true);
          if (auto* gc = static_cast<GameController*>(self.Get())) gc->ReturnHome();
        },
        [] {
          // The bar and the mode are read afresh, since either may have changed while the question
          // was open.
          if (DailyEventUIGamePlay* b = DailyEventUIGamePlay::instance; b && GameController::IsDailyGame)
            b->SetPauseDailyGame(false);
        });
    return;
  }
  ReturnHome();
}

void GameController::ReturnHome() {
  // Both daily steps must come before IsDailyGame is cleared below. In mode A the saved state is
  // dropped, so the level starts empty next time; in mode B it is kept.
  if (IsDailyGame && G::TestDailyGameNewMode.IsModeA() && CurrentActiveLevel.levelData)
    levelSaveDatas.erase(CurrentActiveLevel.levelData->Id());
  if (IsDailyGame)
    if (DailyEventUIGamePlay* bar = DailyEventUIGamePlay::instance) bar->StopCountDown();
  IsDailyGame = false;
  GetOrderCategoryCurrent(false);
  if (Vesk::ScreenManager* screens = Vesk::ScreenManager::Instance()) screens->Back();
}

void GameController::ShowOverlay(bool show) {
  if (engine::Object* o = overlay.Get()) o->SetActive(show);
}

// Both endings call this first, so no hint appears over a finished level. The handles are emptied
// so they do not refer to stopped coroutines.
void GameController::StopHintTimers() {
  StopCoroutine(hint180);
  StopCoroutine(hint15);
  hint180 = {};
  hint15 = {};
}

}  // namespace Quillo
