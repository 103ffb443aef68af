/*
 * Runs the home page from the player's progress, the stored day marks and the remote game mode.
 * OnShowing initializes the page once if needed, deals with a new day and then reaches Refresh,
 * which sets visibility through CheckFirst, redraws the progress through OnLoadDataDone and walks
 * the feature buttons in a fixed order. OnLoadDataDone also answers the game controller's load
 * signal, but only while the page is enabled. Popups, the pack list and the play button's caption
 * are left to the popup manager, the screen manager and UIController, each looked up when needed
 * and skipped when absent.
 */
#include "game/ui/MainScreen.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/events/DailyEventButton.h"
#include "game/events/EventButton.h"
#include "game/events/EventMidWeekButton.h"
#include "game/events/MiniQuestButton.h"
#include "game/framework/PlaceholderPopup.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenManager.h"
#include "game/puzzle/controller/CoinController.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/rankings/LoadAssetUserFakeRanking.h"
#include "game/rankings/LoadAssetUserWeeklyRanking.h"
#include "game/rewards/DailyRewardButtonOnMainScreen.h"
#include "game/services/GameAnalytics.h"
#include "game/text/LanguagesManager.h"
#include "game/time/GameData.h"
#include "game/time/TimeControllerLocal.h"
#include "game/ui/UIController.h"

namespace Quillo {

namespace {
constexpr const char* kKeyIntroPlay = "Key_Intro_Play_Button_Level_Reward";
bool QuoteMode() { return MyRemoteConfigGame::TestChangeGameToModeQuote.IsModeB(); }
}  // namespace

// The ids are matched as plain strings in Refresh, so an id changed here must be changed there
// too, or its button silently stops refreshing.
const std::vector<std::string>& MainScreen::RefreshOrder() {
  static const std::vector<std::string> order = {
      "WeeklyRankingCheck", "EventThursday", "MiniQuest",     "DailyGame",   "EventMonday",
      "EventMidWeek",       "EventWeekend",  "EventTuesday",  "EventNextDay", "GiftAvatar",
      "QuestWaiting",       "Ranking",       "DailyReward",   "WeeklyRanking"};
  return order;
}

bool MainScreen::isShowIntroPlayButton() { return engine::Prefs::Current().GetInt(kKeyIntroPlay, 0) == 1; }

// Flushes at once, so the flag does not wait for a later write to be stored.
void MainScreen::SetIsShowIntroPlayButton(bool shown) {
  engine::Prefs::Current().SetInt(kKeyIntroPlay, shown ? 1 : 0);
  engine::Prefs::Current().Flush();
}

void MainScreen::Initialize() {
  instance = this;
  CheckFirst();
  // The day-2 mark only moves forward: 0 becomes 1 here, 1 becomes 2 in CheckOnIsNewDay, and 2 is
  // left alone by both.
  if (GameData::IsDay2Return() == 0) GameData::SetIsDay2Return(1);
  if (engine::Object* b = btnProfile.Get())
    if (auto* button = b->GetComponent<engine::Button>())
      profile_ = button->onClick.Connect(LifeWatch(), [this] { ShowProfile(); });
  if (engine::Object* b = btnQuestWaiting.Get())
    if (auto* button = b->GetComponent<engine::Button>())
      questWaiting_ = button->onClick.Connect(LifeWatch(), [this] { ShowQuestWaitingPopup(); });
  if (engine::Object* b = btnLevelList.Get())
    if (auto* button = b->GetComponent<engine::Button>())
      levelList_ = button->onClick.Connect(LifeWatch(), [] {
        // The pack rows are rebuilt on every tap, before the page is asked for, so its locks and
        // the player's position match the current progress.
        if (UIController* ui = UIController::Instance()) ui->UpdateHouseListItems();
        if (Vesk::ScreenManager* s = Vesk::ScreenManager::Instance()) s->Show(UIController::kPackScreenId);
      });
  initialized_ = true;
}

void MainScreen::OnEnable() {
  Screen::OnEnable();
  // Paired with the disconnect in OnDisable. A load that finishes while the page is disabled is
  // not lost, because OnShowing ends in Refresh, which calls OnLoadDataDone itself.
  loadDone_ = GameController::OnLoadDataDone().Connect(LifeWatch(), [this](int i, int t) { OnLoadDataDone(i, t); });
  if (engine::Object* q = quotesInTheHome.Get()) q->SetActive(QuoteMode());
  if (engine::Object* h = house.Get()) h->SetActive(!QuoteMode());
}

void MainScreen::OnDisable() {
  loadDone_.Disconnect();
  Screen::OnDisable();
}

void MainScreen::CheckFirst() {
  // With houseBuildsFurniture false the stored flag is not even read, so a waiting piece cannot
  // hide the play button.
  const bool waitFurniture =
      houseBuildsFurniture && engine::Prefs::Current().GetInt("Wait_To_Set_Funiture", 0) == 1;
  // Quote mode shows the play button even while furniture waits. The progress bar is stricter and
  // needs both the normal mode and no waiting piece.
  const bool showPlay = QuoteMode() || !waitFurniture;
  if (engine::Slider* s = slider.Get()) s->Owner()->SetActive(!QuoteMode() && !waitFurniture);
  if (engine::Object* p = playButton.Get()) p->SetActive(showPlay);
  if (CoinController* coins = CoinController::Instance()) coins->SetTextPoinWord();
  // The profile button waits for the avatars.
  if (engine::Object* b = btnProfile.Get()) b->SetActive(false);
  const GameController* gc = GameController::Instance();
  const bool intro = gc && gc->LastCompletedLevelNumber == 5 && !isShowIntroPlayButton();
  if (engine::Object* o = introPlay.Get()) o->SetActive(intro);
  if (intro) SetIsShowIntroPlayButton(true);
}

void MainScreen::OnLoadDataDone(int, int) {
  if (engine::Object* g = buttonGroups.Get()) g->Transform().SetAnchoredPosition(posButtonGroupDefault);
  const GameController* gc = GameController::Instance();
  float fraction = 0;
  if (gc) {
    const ActiveLevel& current = gc->CurrentActiveLevel;
    const int total = current.TotalLevel();
    // std::clamp requires its upper bound not to be below the lower one, hence max(total, 0). An
    // index of -1 becomes 0, and an index beyond the category becomes total.
    const int index = std::clamp(current.IndexLevel(gc->LastCompletedLevelNumber), 0, std::max(total, 0));
    // With index 5 of 20 the fraction is 0.25. Once the last level of the game is completed the
    // bar is full whatever the index, and an empty category gives 0 instead of a division by zero.
    fraction = total > 0 ? float(gc->IsLastLevelInGameCompleted() ? total : index) / float(total) : 0.f;
  }
  if (engine::Slider* s = slider.Get()) {
    // Every refresh starts this animation anew, so the earlier one is stopped first; otherwise two
    // tweens would write to the same slider.
    engine::Tweens::Kill(s);
    s->minValue = 0;
    s->maxValue = 1;
    s->SetValue(0, false);
    // The two callbacks hold a UiRef and test it on each step instead of keeping the raw pointer
    // across frames.
    engine::UiRef<engine::Slider> ref = s;
    engine::Tweens::To([ref] { return ref ? ref->GetValue() : 0.f; },
                       [ref](float v) {
                         if (engine::Slider* x = ref.Get()) x->SetValue(v, false);
                       },
                       fraction, 0.3f, LifeWatch(), s)
        .SetDelay(0.2f)
        .SetEase(engine::Ease::OutQuad);
  }
  // Adding 0.5 before the cut to int rounds to the nearest percent: 2 of 3 gives 66.67, then
  // 67.17, shown as 67%. The text takes the final value at once while the bar is still moving.
  if (engine::Text* t = textProgress.Get()) t->SetText(std::to_string(int(fraction * 100.f + 0.5f)) + "%");
  if (!QuoteMode())
    if (engine::Object* h = house.Get()) h->SetActive(true);
  if (UIController* ui = UIController::Instance()) ui->UpdateTextPlayButton();
}

// Does nothing until the new-day mark is set. Outside mode A the mark stays set here, since
// ShowPopupDailyReward is what clears it.
void MainScreen::CheckOnIsNewDay() {
  if (!GameData::IsGetRewardNewDay()) return;
  if (GameData::IsDay2Return() == 1) GameData::SetIsDay2Return(2);
  if (MyRemoteConfigGame::TestDailyRewardPopupVer2.IsModeA()) ShowPopupDailyReward();
}

void MainScreen::ShowPopupDailyReward() {
  // The mark is cleared before the IsBuilt test, so it is used up even when no dialog opens.
  GameData::SetIsGetRewardNewDay(false);
  LoadAssetUserFakeRanking::UpdateMyRank(engine::Random::Range(3, 12) > 0);
  if (!DailyRewardButtonOnMainScreen::IsBuilt) return;
  if (Vesk::PopupManager* popups = Vesk::PopupManager::Instance()) popups->Show("DailyReward");
  // The mid-week point counter starts again with the day once the mid-week event keeps one.
}

void MainScreen::LoadAvatar() {
  // The avatar picture follows once profiles exist.
}

void MainScreen::ShowProfile() {
  if (Vesk::PopupManager* popups = Vesk::PopupManager::Instance()) popups->Show("ProfilePopup");
}

void MainScreen::ShowQuestWaitingPopup() {
  Vesk::PopupManager* popups = Vesk::PopupManager::Instance();
  if (!popups) return;
  const int nextQuestLevel = MiniQuestButton::LevelToCreateNewQuestDisplay();
  // The values are passed in order: first the message with the level number filled in, then the
  // caption of the button.
  popups->Show("OneOptionOKPopup",
               {Vesk::Value(LanguagesManager::Text("Key.QuestWaitingOpen.textContent", {std::to_string(nextQuestLevel)})),
                Vesk::Value(LanguagesManager::Text("Key.QuestWaitingOpen.textButtonOk"))});
}

bool MainScreen::CheckShowButtonQuestWaiting() const {
  const GameController* gc = GameController::Instance();
  // The note opens the one-button message; while that dialog is still a placeholder the note stays hidden.
  const Vesk::PopupManager* popups = Vesk::PopupManager::Instance();
  const bool messageBuilt =
      popups && !dynamic_cast<const Vesk::PlaceholderPopup*>(popups->GetPopupById("OneOptionOKPopup"));
  // The level test is strict: with 3 levels completed the note stays hidden, with 4 it may appear.
  return MiniQuestButton::IsBuilt && messageBuilt && !MiniQuestButton::IsQuestActive() && gc &&
         gc->LastCompletedLevelNumber > 3;
}

// Safe to repeat: each step sets its state outright instead of toggling it. The page's visibility
// is settled first, then the progress, then the feature buttons.
void MainScreen::Refresh() {
  CheckFirst();
  if (GameController* gc = GameController::Instance()) {
    if (engine::Text* t = nameHouse.Get()) {
      t->SetText(gc->CurrentActiveLevel.packInfo ? gc->CurrentActiveLevel.packInfo->name : std::string());
      // OnHiding switches the house name off, so each refresh has to switch it on again.
      t->Owner()->SetActive(true);
    }
  }
  if (engine::Object* d = playDictionary.Get()) d->SetActive(false);
  OnLoadDataDone(0, 0);
  // Each feature button re-evaluates itself in this order; the features not built yet have
  // nothing to show.
  LastRefreshOrder.clear();
  // Ids without a branch below are only recorded in LastRefreshOrder. "MiniQuest" stands before
  // "QuestWaiting", so the quest button has made its own check before the waiting note asks
  // whether a quest is active.
  for (const std::string& button : RefreshOrder()) {
    LastRefreshOrder.push_back(button);
    if (button == "WeeklyRankingCheck") LoadAssetUserWeeklyRanking::CheckWeeklyRanking();
    if (button == "MiniQuest")
      if (MiniQuestButton* quest = btnQuest.Get()) quest->CheckButtonEvent();
    if (button == "DailyGame") DailyEventButton::RefreshOnMainScreen();
    if (button == "QuestWaiting")
      if (engine::Object* b = btnQuestWaiting.Get()) b->SetActive(CheckShowButtonQuestWaiting());
  }
}

void MainScreen::RunEventCheck() {
  // The Thursday event's completion reward is offered here once that event keeps it.
  Refresh();
}

void MainScreen::OnShowing() {
  // Initialize connects the button handlers, and the flag keeps this call from connecting them a
  // second time. The new-day check comes after it because it builds on the day-2 mark set there.
  if (!initialized_) Initialize();
  CheckOnIsNewDay();
  if (GameController* gc = GameController::Instance()) gc->IsGamePlay = false;
  if (MyRemoteConfigGame::NotUseEndGamePopop.IsModeB())
    RunEventCheck();
  else
    Refresh();
  GameAnalytics::LogEvent("HOME");
}

void MainScreen::OnHiding() {
  if (engine::Text* t = nameHouse.Get()) t->Owner()->SetActive(false);
  if (engine::Object* d = playDictionary.Get()) d->SetActive(false);
}

void MainScreen::OnCloned(const engine::CloneMap& map) {
  Screen::OnCloned(map);
  // The loop takes the references that share the type UiRef<Object>; those of other types follow
  // one by one. A reference added to the class needs a line here as well, or a cloned page does
  // not have it remapped to its own objects.
  for (auto* r : {&house, &quotesInTheHome, &playButton, &playDictionary, &buttonGroups, &btnProfile, &btnQuestWaiting,
                  &btnLevelList, &introPlay, &playButtonTemp})
    r->Remap(map);
  slider.Remap(map);
  sliderEvent.Remap(map);
  textProgress.Remap(map);
  nameHouse.Remap(map);
  btnQuest.Remap(map);
}

}  // namespace Quillo
