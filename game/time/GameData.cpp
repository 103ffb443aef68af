/*
 * Reacts to the time services and keeps the resulting state, partly in preferences and partly in
 * memory. While enabled, it listens to four signals: a new day resets the daily state and starts
 * the promotion countdown, the start-up delta and a resume take elapsed time off the quest and
 * gift clocks, and each tick advances the promotion and, during a game, the quest. The animal and
 * diamond collections are separate from this: they load on first use and are written back whole
 * after each win.
 */
#include "game/time/GameData.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "game/framework/PopupManager.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/events/DailyEventButton.h"
#include "game/events/MiniQuestButton.h"
#include "game/profile/GiftAvatarButtonOnMainScreen.h"
#include "game/profile/LoadResourcesData.h"
#include "game/puzzle/controller/GameController.h"
#include "game/rewards/DailyRewardButtonOnMainScreen.h"
#include "game/services/GameAnalytics.h"
#include "game/time/InternetChecker.h"
#include "game/time/TimeController.h"
#include "game/time/TimeLoopController.h"
#include "game/ui/popups/PromotionPopup.h"

namespace Quillo {

ENGINE_JSON_RECORD(SaveProfileCollectionData, listIndexDatas, listQuantityDatas)

namespace {

const char* const kRankingKeysOfOldVersions[] = {
    "Key_Data_My_User_Ranking_V2", "Key_Data_My_User_Ranking_V3",
    "Key_List_Data_User_Ranking_V2", "Key_List_Data_User_Ranking_V3"};

engine::Prefs& P() { return engine::Prefs::Current(); }

void SetFlushed(const char* key, int value) {
  P().SetInt(key, value);
  P().Flush();
}

// Reads as 0 while there is no controller, which passes the level limit for free ads but fails the
// one for the promotion popup.
int LastCompletedLevelNumber() {
  GameController* controller = GameController::Instance();
  return controller ? controller->LastCompletedLevelNumber : 0;
}

// An index of [0, count) missing from `data`, uniformly; any index once all are there.
int PickNewIndex(const SaveProfileCollectionData& data, int count) {
  std::vector<int> missing;
  for (int i = 0; i < count; ++i)
    if (!data.Contains(i)) missing.push_back(i);
  if (missing.empty()) return engine::Random::Range(0, count);
  // The draw is a position in `missing`, not an index itself: with count 4 and indexes 0 and 2
  // owned, it chooses between 1 and 3.
  return missing[engine::Random::Range(0, int(missing.size()))];
}

}  // namespace

// --- stored values ---

bool GameData::IsGetRewardNewDay() { return P().GetInt(kKeyRewardWhenIsNewDay, 0) == 1; }
void GameData::SetIsGetRewardNewDay(bool value) { SetFlushed(kKeyRewardWhenIsNewDay, value ? 1 : 0); }

int GameData::IsDay2Return() { return P().GetInt(kKeyIsDay2Return, 0); }
void GameData::SetIsDay2Return(int value) {
  SetFlushed(kKeyIsDay2Return, value);
  if (value == 1) GameAnalytics::SetProperties("Day_2_Return", "false");
  if (value == 2) GameAnalytics::SetProperties("Day_2_Return", "true");
}

int GameData::CountFreeRewardAds() { return P().GetInt(kKeyCountFreeReward, 0); }
void GameData::SetCountFreeRewardAds(int value) { SetFlushed(kKeyCountFreeReward, value); }

bool GameData::IsHaveFreeRewardAds() {
  return MyRemoteConfigGame::FreeRewardAds2Time.IsModeB() && LastCompletedLevelNumber() <= 9 &&
         CountFreeRewardAds() < 2;
}

int GameData::CountReturnGameByDaily() { return P().GetInt(kKeyCountReturnGameByDaily, 1); }
void GameData::SetCountReturnGameByDaily(int value) { P().SetInt(kKeyCountReturnGameByDaily, value); }

// --- lifecycle ---

void GameData::Awake() {
  Vesk::SingletonBehaviour<GameData>::Awake();
  IsInGame = false;
  CountReward = 0;
}

void GameData::OnEnable() {
  // Only the singleton instance may connect; a second listener would take each tick off the shared
  // quest clock twice.
  if (!IsInstance()) return;
  // Enabling can happen repeatedly, but the version check is needed once per object.
  if (!versionChecked_) {
    versionChecked_ = true;
    MigrateIfNewVersion();
  }
  newDay_ = TimeController::OnIsNewDayLocal.Connect(LifeWatch(), [this] { OnNewDay(); });
  initDone_ = TimeController::OnInitLocalDone.Connect(
      LifeWatch(), [this](engine::TimeSpan delta) { OnInitLocalDone(delta); });
  resume_ = TimeLoopController::OnApplicationResume.Connect(LifeWatch(),
                                                            [this](float s) { OnResume(s); });
  tick_ = TimeLoopController::OnTickUpdate.Connect(LifeWatch(), [this] { OnTick(); });
}

void GameData::OnDisable() {
  newDay_.Disconnect();
  initDone_.Disconnect();
  resume_.Disconnect();
  tick_.Disconnect();
}

void GameData::MigrateIfNewVersion() {
  // Tests for a different version, not an older one. A first run has no stored version, reads
  // "0.0" and so also goes through the cleanup.
  if (P().GetString(kKeyAppVersion, "0.0") == kCurrentVersion) return;
  P().SetString(kKeyAppVersion, kCurrentVersion);
  engine::Log::Info("NEW VERSION APP --> UPDATE DATA");
  for (const char* key : kRankingKeysOfOldVersions) P().DeleteKey(key);
  P().Flush();
}

// --- reactions ---

void GameData::OnNewDay() {
  DailyEventButton::ResetWhenNewDay();
  SetIsGetRewardNewDay(true);
  // The stored count starts at 1, so the first new day makes it 2 and logs the first event, and
  // the sixth makes it 7 and logs the second.
  const int days = CountReturnGameByDaily() + 1;
  SetCountReturnGameByDaily(days);
  if (days == 2) GameAnalytics::LogEvent("UserReturnDaily2");
  if (days == 7) GameAnalytics::LogEvent("UserReturnDaily7");
  DailyRewardButtonOnMainScreen::IsShowPopupDailyReward = false;
  CanShowPopupQuestTimeOut = false;
  GameController::SetIsFirstDayPlayGame(false);
  // Replaces any countdown still running, so the full time starts again.
  timePromotion = kPromotionSeconds;
}

// Takes time that passed without ticks off the quest and gift clocks. The promotion countdown is
// left out and therefore advances by ticks alone. Quest expiry is not handled here but by a later
// OnTick, which also accepts a clock already below zero.
void GameData::SubtractFromClocks(int seconds) {
  if (seconds <= 0) return;  // a clock set back gives no countdown extra time
  if (MiniQuestButton::IsQuestActive())
    MiniQuestButton::SetTimeEventQuest(MiniQuestButton::TimeEventQuest() - seconds);
  if (LoadResourcesData::IsCheckAvatarActive())
    GiftAvatarButtonOnMainScreen::SetTimeCount(GiftAvatarButtonOnMainScreen::TimeCount() - seconds);
}

void GameData::OnInitLocalDone(engine::TimeSpan delta) {
  const int seconds = int(delta.TotalSeconds());
  if (MiniQuestButton::IsQuestActive())
    engine::Log::Info("Delta TotalSeconds ==== " + std::to_string(seconds));
  SubtractFromClocks(seconds);
}

// The fraction is dropped, so a pause of 0.8 seconds becomes 0 and changes nothing.
void GameData::OnResume(float seconds) { SubtractFromClocks(int(seconds)); }

void GameData::OnTick() {
  // Stands before the guard below so that the promotion counts down outside a game or quest too.
  CheckPromotion(1);
  if (!IsInGame || !MiniQuestButton::IsReady || !MiniQuestButton::IsQuestActive()) return;
  const int left = MiniQuestButton::TimeEventQuest() - 1;
  MiniQuestButton::SetTimeEventQuest(left);
  if (left > 0) return;
  MiniQuestButton::CheckTimeQuest();
  if (GameController* controller = GameController::Instance())
    controller->ResetQuest1InGameWhenTimeOut();
}

void GameData::CheckPromotion(float seconds) {
  if (timePromotion < 0) return;
  timePromotion -= seconds;
  // Waits only while time is left and fewer than kPromotionMaxAds ads were shown. A countdown at 1
  // drops to 0 and opens on this tick; the eighth ad ends it on the next tick, however much time
  // is left.
  if (timePromotion > 0 && PromotionPopup::CountAdsShown() < kPromotionMaxAds) return;
  // The countdown ends with this opening; the next new day starts another.
  timePromotion = -1;
  PromotionPopup::ResetData();
  // May open nothing, when offline or at too low a level. The countdown has already ended by then,
  // so the next tick does not try again.
  ShowPopupPromotion();
}

void GameData::ShowPopupPromotion() {
  if (!InternetChecker::CheckInternet() || LastCompletedLevelNumber() <= 13) return;
  OpenPromotionPopup();
}

// Skips the level limit of ShowPopupPromotion and leaves timePromotion alone, so a running
// countdown can still open the popup later.
void GameData::ShowPopupPromotionImediateV2() {
  if (!InternetChecker::CheckInternet()) return;
  PromotionPopup::ClearFirstTime();
  PromotionPopup::ResetData();
  OpenPromotionPopup();
}

void GameData::OpenPromotionPopup() {
  if (!PromotionPopup::IsBuilt) return;
  if (auto* popups = Vesk::PopupManager::Instance()) popups->Show("PromotionPopupVerB");
}

// --- collections ---

SaveProfileCollectionData& GameData::Collection(SaveProfileCollectionData& data, bool& loaded,
                                                const char* key) {
  if (loaded) return data;
  // Set before reading, so an absent or damaged entry is not read and logged again on each call.
  loaded = true;
  if (!P().HasKey(key)) return data;
  const std::string text = P().GetString(key);
  std::string why;
  if (!engine::FromJsonText(text, data, &why)) {
    // Keep the unreadable text aside so a later save does not lose it.
    engine::Log::Error(std::string("Collection ") + key + " is damaged (" + why + "), starting empty");
    P().SetString(std::string(key) + "_damaged", text);
    P().Flush();
    // Drops anything the failed read may have left in the record.
    data = {};
  }
  return data;
}

void GameData::StoreCollection(const SaveProfileCollectionData& data, const char* key) {
  P().SetString(key, engine::ToJsonText(data));
  P().Flush();
}

SaveProfileCollectionData& GameData::DataAnimals() {
  return Collection(animals_, animalsLoaded_, kKeyListDataAnimal);
}

int GameData::GetNewindexAnimal() {
  return PickNewIndex(DataAnimals(), LoadResourcesData::CountListDataReward);
}

void GameData::SaveDataProfileAnimals(int index) {
  // Going through DataAnimals() matters: it loads the stored collection into animals_ first.
  // Updating animals_ directly before any load would make the next line overwrite the saved
  // animals with just this one.
  DataAnimals().UpdateData(index);
  StoreCollection(animals_, kKeyListDataAnimal);
}

SaveProfileCollectionData& GameData::DataDiamond() {
  return Collection(diamonds_, diamondsLoaded_, kKeyListDataDiamonds);
}

int GameData::GetNewindexDiamond() {
  return PickNewIndex(DataDiamond(), LoadResourcesData::CountListSpriteIconDiamond);
}

void GameData::SaveDataProfileDiamond(int index) {
  // The same load, change and store order as for the animals.
  DataDiamond().UpdateData(index);
  StoreCollection(diamonds_, kKeyListDataDiamonds);
}

}  // namespace Quillo
