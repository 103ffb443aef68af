// Starting a level: the four StartLevel forms, the per-level reset and the start-of-level popup.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/events/DailyEventButton.h"
#include "game/events/daily/DailyEventUIGamePlay.h"
#include "game/events/ETypeEventButton.h"
#include "game/events/EventMidWeekButton.h"
#include "game/events/EventMondayButton.h"
#include "game/events/EventThurdayPopup.h"
#include "game/events/EventThursdayButton.h"
#include "game/events/EventTuesdayButton.h"
#include "game/events/EventWeekendButton.h"
#include "game/events/MiniQuest1Popup.h"
#include "game/events/MiniQuestButton.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/words/ExtraWords.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/wheel/LetterWheel.h"
#include "game/puzzle/catalogue/LevelCatalogue.h"
#include "game/puzzle/controller/LevelSaveData.h"
#include "game/puzzle/board/WordBoardGrid.h"
#include "game/puzzle/board/WordBoardList.h"
#include "game/services/GameAnalytics.h"
#include "game/services/ads/MyAdsManager.h"
#include "game/time/GameData.h"
#include "game/ui/CoinReward222WordPopup.h"
#include "game/ui/CoinRewardSpecialPopup1.h"
#include "game/ui/UIController.h"
#include "game/ui/tutorials/IntroCharacterPopup.h"
#include "game/ui/tutorials/IntroRewardButtonInGamePopup.h"

namespace Quillo {
namespace {

using G = MyRemoteConfigGame;

void ShowPopup(const std::string& id, const Vesk::ValueList& data = {}) {
  if (Vesk::PopupManager* popups = Vesk::PopupManager::Instance()) popups->Show(id, data);
}

// The input of the weekday event popups opened at a level start.
Vesk::ValueList EventPopupData() { return {Vesk::Value::Of(ETypeEventButton::Active), Vesk::Value(false)}; }

}  // namespace

// In a daily game the number is ignored and the level comes from PrepareDailyLevel. Both paths
// keep one order: reset, start, then the hint introduction and the automatic hint timer, which
// need the level in place.
void GameController::StartLevel(int gameLevelNumber) {
  if (ExtraWords* extra = extraWords.Get()) extra->Show(!IsDailyGame);
  if (IsDailyGame) {
    LevelData* level = PrepareDailyLevel();
    if (!level) return;
    // Valid only after PrepareDailyLevel has succeeded: the level's pack is then the last of
    // dailyPacks_ and its category the first of that pack.
    HouseBuilding* pack = dailyPacks_.back().get();
    CategoryInfo* category = &pack->categoryInfos.front();
    dailyExtraWords_.clear();
    ResetBeforeStartGame(*level);
    StartLevel(pack, category, level);
    if (DailyEventUIGamePlay* bar = DailyEventUIGamePlay::instance) bar->StartCounDown();
    CheckShowIntroHint();
    WaitMinuteToAutoShowHint();
    return;
  }
  const ActiveLevel found = catalogue_->FindLevelByGameNumber(gameLevelNumber);
  // An unknown number returns before the reset, so the level in play is left untouched.
  if (!found.levelData) {
    engine::Log::Warning("[GameController] No level with the number " + std::to_string(gameLevelNumber));
    return;
  }
  ResetBeforeStartGame(*found.levelData);
  StartLevel(found.packInfo, found.categoryInfo, found.levelData);
  CheckShowIntroHint();
  WaitMinuteToAutoShowHint();
}

void GameController::StartLevel(HouseBuilding* pack, CategoryInfo* category, int levelIndex) {
  LevelData* level = nullptr;
  // The sign is tested before the cast; a negative index would otherwise turn into a huge unsigned
  // one.
  if (category && levelIndex >= 0 && size_t(levelIndex) < category->LevelDatas.size())
    level = &category->LevelDatas[size_t(levelIndex)];
  if (level) ResetBeforeStartGame(*level);
  isTutorial = false;
  if (level) StartLevel(pack, category, level);
  CheckShowIntroHint();
  WaitMinuteToAutoShowHint();
}

// Settles which level really starts and finds or creates its save record, then hands both to the
// last form.
void GameController::StartLevel(HouseBuilding* pack, CategoryInfo* category, LevelData* level) {
  // A level file that kept no word (its faults were logged as it was read) would show a board
  // that can never be finished: the next level with words starts instead.
  while (!IsDailyGame && level && level->Words().empty()) {
    engine::Log::Error("[GameController] Level " + std::to_string(level->GameLevelNumber) +
                       " has no word to find; starting the next level");
    // Pack and category move along with the level. If level 7 has no words, 8 is tried; past the
    // last number levelData is null, the loop ends and nothing starts.
    const ActiveLevel next = catalogue_->FindLevelByGameNumber(level->GameLevelNumber + 1);
    pack = next.packInfo;
    category = next.categoryInfo;
    level = next.levelData;
  }
  if (!level) return;
  ActiveLevel active{pack, category, level, nullptr};
  const std::string& id = level->Id();
  // A daily level of the old daily mode always starts afresh.
  const bool alwaysFresh = IsDailyGame && G::TestDailyGameNewMode.IsModeA();
  // Reusing the stored record resumes a level with its found words and hints.
  if (!alwaysFresh) active.levelSaveData = GetLevelSaveData(id);
  if (!active.levelSaveData) {
    active.levelSaveData = std::make_shared<LevelSaveData>(*level);
    // The map and the active level share one record, so progress made in play is what Save()
    // writes. For an always-fresh level this replaces the older record.
    levelSaveDatas[id] = active.levelSaveData;
  }
  // Counts resumed levels as well as new ones; a direct call of the ActiveLevel form does not
  // count.
  ++NumLevelsTillAdShows;
  StartLevel(active);
}

// Needs a level with data, which is used unchecked; the save record may be null. The current level
// is set first, as hints and quest code work on CurrentActiveLevel.
void GameController::StartLevel(const ActiveLevel& level) {
  CurrentActiveLevel = level;
  const LevelData& data = *level.levelData;
  if (!IsDailyGame && EventMondayButton::IsActive() && !EventMondayButton::IsComplete() &&
      EventMondayButton::IsReachLevel())
    EventMondayButton::SetLetterToFind(data.Letters());

  WordBoardGrid* grid = wordBoardGrid.Get();
  WordBoardList* list = wordBoardList.Get();
  // One board is set up and the other cleared, so letters of the previous level do not stay on the
  // unused one. The hints choose their board by the same level type.
  if (data.LevelType() == LevelData::Type::List) {
    if (list) list->Setup(level);
    if (grid) grid->Clear();
  } else {
    if (grid) grid->Setup(level);
    if (list) list->Clear();
  }

  if (ExtraWords* extra = extraWords.Get()) {
    extra->Show(false);
    // In mode B the number is the overall count kept by ExtraWords; otherwise it is this level's
    // own, or 0 without a record.
    const int count = G::NotUseEndGamePopop.IsModeB() ? ExtraWords::CountExtra()
                                                     : (level.levelSaveData ? level.levelSaveData->extraWords : 0);
    extra->SetNumExtraWordsFound(count);
  }

  if (LetterWheel* wheel = letterWheel.Get()) wheel->Setup(level);
  if (UIController* ui = UIController::Instance()) ui->OnNewLevelStarted();
  if (!IsDailyGame) FindWordSugget(level, 0, "");
  // Emitted last, so listeners find the board, wheel and counters already set for the new level.
  OnLevelStarted.Emit();
}

// Clears what belongs to one play of a level and opens the popups due at its start. It must run
// before StartLevel builds the boards, and gets only the level data because no save record has
// been chosen yet.
void GameController::ResetBeforeStartGame(const LevelData& level) {
  GameData::SetTypeEventComplete = TypeEvent::None;
  GameData::CanShowPopupQuestTimeOut = true;
  MyAdsManager::IsShowAdsFullAtEndLevel = false;
  TempCountPointWordMainGame = 0;

  // The quote mode resets the weekend letters even when the weekend event is not running.
  if (EventWeekendButton::IsActiveAndReached() || G::TestChangeGameToModeQuote.IsModeB())
    EventWeekendButton::ResetNewLetters();
  if (EventTuesdayButton::IsActiveAndReached()) EventTuesdayButton::ResetNewLetters();
  EventMondayButton::SetCountPointInLevel(0);
  EventMidWeekButton::SetCountPointInLevel(0);

  coinsMultiplier = G::CoinRewardPerWord.MyCoin();

  if (engine::Button* b = dictionaryButton.Get()) b->Owner()->SetActive(false);
  ShowOverlay(false);
  TypeFoundWord = ETypeFoundWord::None;
  countTotalHint = 0;
  countTotalHintTarget = 0;
  if (UIController* ui = UIController::Instance()) {
    ui->SetAutoHighlightButton();
    ui->ShowUIDailyGamePlay(IsDailyGame);
  }

  if (G::RewardWhenFound222Word.IsModeB()) {
    const int count = CoinReward222WordPopup::Count222Word();
    engine::Log::Info("Count 222 = " + std::to_string(count));
    // Opens from 222 on: 221 shows nothing. It stands before the daily exit, so it applies to
    // daily games too, and it does not stop the start-of-level popup below.
    if (count > 221) ShowPopup("CoinReward222WordPopup");
  }

  WordSuggetForNotification.clear();
  if (IsDailyGame) return;

  // The number comes from the player's progress, not from `level`: with 9 as the last completed
  // level, Level_10 is logged if it is listed, even when an earlier level is replayed.
  const int next = LastCompletedLevelNumber + 1;
  const auto& reported = AnalyticsLevels();
  if (std::find(reported.begin(), reported.end(), next) != reported.end())
    GameAnalytics::LogEvent("Level_" + std::to_string(next));

  ShowStartOfLevelPopup(level);
}

// Opens at most one popup and tells whether it did. The order of the tests is the priority: a
// popup that loses keeps its flag unset and can have its turn at a later start.
bool GameController::ShowStartOfLevelPopup(const LevelData& level) {
  const int last = LastCompletedLevelNumber;
  if (IsQuestActive()) {
    // While a quest runs its popup is the only one, and only for a quest the player has not seen.
    if (MiniQuest1Popup::IsOpenGameFromThisPopup || MiniQuest1Popup::IsShowPopup()) return false;
    MiniQuest1Popup::SetIsShowPopup(true);
    ShowPopup("MiniQuest1Popup", {Vesk::Value(false)});
    return true;
  }
  // The test is for exactly 2 completed levels, the start of level 3. A player who passes that
  // point with the config off does not get this popup later.
  if (IntroCharacterPopup::IsBuilt && last == 2 && G::ShowTextIntroShuffleButton.IsModeB() &&
      !IntroCharacterPopup::IsShowed()) {
    IntroCharacterPopup::SetShowed(true);
    ShowPopup("IntroCharacterPopup");
    return true;
  }
  if (CoinRewardSpecialPopup1::IsBuilt && last == 12 && G::UseGiveCoinWhenUserReachLevel13.IsModeB() &&
      !CoinRewardSpecialPopup1::IsShowed()) {
    CoinRewardSpecialPopup1::SetShowed(true);
    ShowPopup("CoinRewardSpecialPopup1");
    return true;
  }
  // The popup belongs to the start of level 7 in mode B and of level 6 otherwise.
  const int rewardIntroLevel = G::LevelToShowButtonRewardAds.IsModeB() ? 6 : 5;
  if (IntroRewardButtonInGamePopup::IsBuilt && last == rewardIntroLevel &&
      G::ShowPopupIntroWatchVideoToGetReward.IsModeB() && !IntroRewardButtonInGamePopup::IsShowed()) {
    IntroRewardButtonInGamePopup::SetShowed(true);
    ShowPopup("IntroRewardButtonInGamePopup");
    return true;
  }
  // Weekday events are offered from level 33 on. If the Monday and midweek popups are both due,
  // Monday opens now and midweek waits.
  if (last >= 32) {
    if (EventMondayButton::IsActive() && !EventMondayButton::IsComplete() && !EventMondayButton::IsShowPopup() &&
        !EventMondayButton::IsOpenGameFromThisPopup) {
      EventMondayButton::SetShowPopup(true);
      ShowPopup("EventMondayPopup", EventPopupData());
      return true;
    }
    if (EventMidWeekButton::IsActive() && !EventMidWeekButton::IsComplete() && !EventMidWeekButton::IsShowPopup() &&
        !EventMidWeekButton::IsOpenGameFromThisPopup) {
      EventMidWeekButton::SetShowPopup(true);
      ShowPopup("EventMidWeekPopup", EventPopupData());
      return true;
    }
    if (EventThursdayButton::IsActive() && !EventThursdayButton::IsComplete() &&
        !EventThursdayButton::IsShowPopup() && !EventThurdayPopup::IsOpenGameFromThisPopup) {
      EventThursdayButton::SetShowPopup(true);
      // The event's count of completed levels starts from zero at the moment its popup is first
      // offered.
      EventThursdayButton::SetCountLevelComplete(0);
      ShowPopup("popupEventThursday", EventPopupData());
      return true;
    }
  }
  // Last in line and without a shown flag, so a level with a tip shows it again at each start that
  // no earlier popup has claimed.
  if (G::UseShowNewVersionTips.IsModeB() && !level.Tip.empty()) {
    ShowPopup("TipsPopup", {Vesk::Value(level.Tip)});
    return true;
  }
  return false;
}

}  // namespace Quillo
