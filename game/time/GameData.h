#pragma once
// App-level state that follows the time services: the new-day bookkeeping, the app-version
// migration, the free rewarded-ad counter, the quest and gift clocks, the promotion timer and the
// animal and diamond collections.
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "game/events/TypeEvent.h"
#include "game/framework/SingletonBehaviour.h"
#include "game/profile/SaveProfileCollectionData.h"

namespace Quillo {

class GameData : public Vesk::SingletonBehaviour<GameData> {
  ENGINE_COMPONENT(GameData)
 public:
  static constexpr const char* kCurrentVersion = "6.5";
  static constexpr const char* kKeyAppVersion = "Key_App_Version";
  static constexpr const char* kKeyRewardWhenIsNewDay = "Key_Reward_When_Is_New_Day";
  static constexpr const char* kKeyIsDay2Return = "Key_Is_Day2Return";
  static constexpr const char* kKeyCountFreeReward = "Key_Count_Free_Reward";
  static constexpr const char* kKeyCountReturnGameByDaily = "key_Count_Return_Game_By_Daily";
  static constexpr const char* kKeyListDataAnimal = "Key_List_Data_Animal";
  static constexpr const char* kKeyListDataDiamonds = "Key_List_Data_Diamonds";
  /// Seconds from a new day to the promotion popup.
  static constexpr float kPromotionSeconds = 2700;
  /// Ads after which the promotion opens early.
  static constexpr int kPromotionMaxAds = 8;

  /// Reward boxes closed in this run.
  static inline int CountReward = 0;
  /// Set once the game controller has loaded its level catalogue.
  static inline bool IsInGame = false;
  /// Whether a timed-out quest may show its end popup (false from a new day on).
  static inline bool CanShowPopupQuestTimeOut = true;
  /// The event completed by the current level.
  static inline TypeEvent SetTypeEventComplete = TypeEvent::None;

  /// Seconds left until the promotion popup opens; negative while no countdown runs.
  float timePromotion = -1;

  /// "Key_Reward_When_Is_New_Day": a new day was detected and the daily reward not offered yet.
  static bool IsGetRewardNewDay();
  static void SetIsGetRewardNewDay(bool value);
  /// "Key_Is_Day2Return": 0 never at home, 1 has been at home, 2 came back on a later day.
  static int IsDay2Return();
  /// Also sets the analytics property "Day_2_Return" ("false" for 1, "true" for 2).
  static void SetIsDay2Return(int value);
  /// "Key_Count_Free_Reward": free rewarded ads used.
  static int CountFreeRewardAds();
  static void SetCountFreeRewardAds(int value);
  /// A free rewarded ad is left: FreeRewardAds2Time in mode B, level 9 or below, fewer than 2 used.
  static bool IsHaveFreeRewardAds();
  /// "key_Count_Return_Game_By_Daily" (default 1): days the player came back (not flushed).
  static int CountReturnGameByDaily();
  static void SetCountReturnGameByDaily(int value);

  /// The animal collection, read from the store on first use.
  SaveProfileCollectionData& DataAnimals();
  /// An animal index not owned yet, uniformly; any index once all are owned.
  int GetNewindexAnimal();
  /// Counts animal `index` won and stores the collection.
  void SaveDataProfileAnimals(int index);
  /// The diamond collection, read from the store on first use.
  SaveProfileCollectionData& DataDiamond();
  int GetNewindexDiamond();
  void SaveDataProfileDiamond(int index);

  /// With a connection and more than 13 levels completed, opens "PromotionPopupVerB".
  void ShowPopupPromotion();
  /// With a connection, clears the promotion's first-time flag, resets it and opens the popup.
  void ShowPopupPromotionImediateV2();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnNewDay();
  void OnInitLocalDone(engine::TimeSpan delta);
  void OnResume(float seconds);
  void OnTick();
  void CheckPromotion(float seconds);
  void MigrateIfNewVersion();
  static void SubtractFromClocks(int seconds);
  static void OpenPromotionPopup();

  SaveProfileCollectionData& Collection(SaveProfileCollectionData& data, bool& loaded, const char* key);
  void StoreCollection(const SaveProfileCollectionData& data, const char* key);

  SaveProfileCollectionData animals_;
  SaveProfileCollectionData diamonds_;
  bool animalsLoaded_ = false;
  bool diamondsLoaded_ = false;
  bool versionChecked_ = false;
  engine::Connection newDay_, initDone_, resume_, tick_;
};

}  // namespace Quillo
