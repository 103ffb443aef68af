#pragma once
// The older all-in-one remote record; declared for reference, not read by any feature.
namespace Quillo {

struct DataRemoteConfig {
  bool isUseHintRandomWord = true;
  bool isUseGroupLevelA = true;
  bool isShowTipsWhenPlayGame = true;
  bool isButtonShuffleAtCenter = false;
  int coinRewardPerWord = 10;
  bool isShowTextGetAtRewardAdsPopup = false;
  bool isIconRewardAdsBigger = false;
};

}  // namespace Quillo
