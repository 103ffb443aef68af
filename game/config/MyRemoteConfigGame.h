#pragma once
// Every A/B value of the game, each a static value that features read (IsModeA, IsModeB,
// indexMode, MyCoin). Three come from the remote configuration and fall back to mode A; the others
// have a fixed mode. As a component, it rebuilds them after every fetch-complete notification and
// starts the first fetch when the service suite is ready.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/config/DataCoinRewardConfig.h"
#include "game/config/DataCommonConfig.h"
#include "game/config/DataUseGroupLevelConfig.h"

namespace Quillo {

/// One configuration value by name, for listings (driver, debug panel).
struct ConfigEntry {
  std::string_view name;
  const DataCommonConfig* value;
  /// True for the values read from the remote configuration.
  bool remote;
};

class MyRemoteConfigGame : public engine::Component {
  ENGINE_COMPONENT(MyRemoteConfigGame)
 public:
  static DataCommonConfig TestBonusFoundVer5;
  static DataCommonConfig TestChangeGameToModeQuote;
  static DataCommonConfig TestRemoveFailPopup;
  static DataCommonConfig TestEventNextDay;
  static DataCommonConfig ChangeImageIntroCharaterPopup;
  static DataCommonConfig TestDailyGameNewMode;
  static DataCommonConfig TestFullAdsRuleVer3;
  static DataCommonConfig FreeRewardAds2Time;
  static DataCommonConfig TestIncreaseStepBuildingHouse;
  static DataCommonConfig LevelToShowButtonRewardAds;
  static DataCommonConfig LevelToShowIconChallenge;
  static DataCommonConfig RewardCoinEachMainWordFoundVersion3;
  static DataCommonConfig TestDailyRewardPopupVer2;
  static DataCommonConfig RewardCoinEachMainWordFoundV2;
  static DataCommonConfig TestStepBuildHouse;
  static DataCommonConfig NotUseThumbnailHouse;
  static DataCommonConfig TestFullAdsRuleVer2;
  static DataCommonConfig RewardCoinEachMainWordFound;
  static DataCommonConfig TestEventReachLevelToStart;
  static DataCommonConfig TestReduceShowAdWhenSwitchApp;
  static DataCommonConfig TestPopupIntroBuildHouse;
  static DataCommonConfig ShowPromotionPopupVer2;
  static DataCommonConfig NextLevelAfterClosePopupEndGame;
  static DataCommonConfig ChangeLevelShowRateFirstTime;
  static DataCommonConfig RewardCoinEachBuildDoneItemHouse;
  static DataCommonConfig IncreaseSizeSelectWord;
  static DataCommonConfig ShowEffectWhenEndGame;
  static DataCommonConfig ChangeOrderChallenge3MiniGame;
  static DataCommonConfig ShowCoinBelowIconBonusWord;
  static DataCommonConfig ShowAdsWhenStartGame;
  static DataCommonConfig BonusWordV2ShowCoinRewardOnButton;
  static DataCommonConfig RewardWhenFound222Word;
  static DataCommonConfig NewRatePopupV2;
  static DataCommonConfig TimeAddDailyReward;
  static DataCommonConfig UseTagAngebotRedColor;
  static DataCommonConfig MaxTimeToFoundOneWord;
  static DataCommonConfig ReduceTimeForQuest;
  static DataCommonConfig UsePromotionPopup;
  static DataCommonConfig PriceToHint;
  static DataCommonConfig PurchaseToGetCoinBonusWord;
  static DataCommonConfig RewardCoinWhenFoundWordV2;
  static DataCommonConfig UseTagAngebotAtCoinContainer;
  static DataCommonConfig RewardCoinAtLevel13V2;
  static DataCommonConfig UseAnotherExtraWordFile;
  static DataCommonConfig UseAdsWhenSwitchApp;
  static DataCommonConfig NewPopupExtraBonusV2;
  static DataCommonConfig ChangeTimeToShowAds;
  static DataCommonConfig UseEndGamePopopAndNextLevel;
  static DataCommonConfig AskWatchVideoAdsWhenNotEnoughMoneyHint;
  static DataCommonConfig ShowPopupIntroWatchVideoToGetReward;
  static DataCommonConfig CoinRewardWhenWatchAds;
  static DataCommonConfig UseShowNewVersionTips;
  static DataCommonConfig NotUseEndGamePopop;
  static DataCommonConfig ShowTextIntroShuffleButton;
  static DataCommonConfig ShowTextIntroShop;
  static DataCommonConfig ButtonRewardAdsInGameShowTextFree;
  static DataCommonConfig FirstTimeToShowAdsByLevel;
  static DataCommonConfig UseShowEffectForButtonHintAfter45Second;
  static DataCommonConfig UseGiveCoinWhenUserReachLevel13;
  static DataCommonConfig UseTextPopuRate;
  static DataCommonConfig UseLineAtTutorial;
  static DataCommonConfig UseTextUnderButtonBuildHouse;
  static DataCommonConfig UseHintAutoWhenLongTimeNotFoundWord;
  static DataCommonConfig UseHintImediateWhenClick;
  static DataCommonConfig UseHintRandomWord;
  static DataUseGroupLevelConfig UseGroupLevelA;
  static DataCommonConfig ShowTipsWhenPlayGame;
  static DataCommonConfig ButtonShuffleAtCenter;
  static DataCommonConfig ShowTextGetAtRewardAdsPopup;
  static DataCommonConfig IconRewardAdsBigger;
  static DataCoinRewardConfig CoinRewardPerWord;

  /// Rebuilds every value: the remote ones from the service (mode A when missing or malformed),
  /// the others with their fixed modes.
  static void RebuildAll();
  /// Sets every value to its fixed mode and the remote ones to mode A, without reading the
  /// service (the state before the first fetch completes).
  static void BuildFixedValues();
  /// Every value in table order.
  static const std::vector<ConfigEntry>& AllValues();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnServicesReady();
  void OnRemoteConfigFetchComplete();

  engine::Connection servicesReady_;
  engine::Connection fetchComplete_;
};

}  // namespace Quillo
