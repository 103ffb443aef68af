#pragma once
// The one-time gift on reaching level 13 ("CoinRewardSpecialPopup1"): 500 coins, or 2 hints while
// config value RewardCoinAtLevel13V2 is in mode B. Its stored flag keeps it to once per
// installation; the level-start opener sets it before the popup shows.
#include "game/ui/gifts/GiftPopup.h"

namespace Quillo {

class CoinRewardSpecialPopup : public GiftPopup {
  ENGINE_COMPONENT(CoinRewardSpecialPopup)
 public:
  static constexpr const char* kPopupId = "CoinRewardSpecialPopup1";
  static constexpr const char* kKeyShown = "Key_Is_Coin_Special_Level13";
  static constexpr bool IsBuilt = true;
  static constexpr int coinReward = 500;
  static constexpr int hintReward = 2;
  /// Coins that fly to the counter when the coin form is collected.
  static constexpr int kFlyingCoins = 8;

  /// Whether the gift was offered ("Key_Is_Coin_Special_Level13" = 1).
  static bool IsShowed();
  static void SetShowed(bool shown);
  /// Whether this opening gives hints (config value RewardCoinAtLevel13V2 in mode B).
  static bool IsHintForm();

  /// Builds the inactive popup under `parent`.
  static CoinRewardSpecialPopup* Build(engine::Object* parent);

  /// Shows the coin or the hint form.
  void OnShowing(const Vesk::ValueList& inData) override;
  /// Closes and grants: 2 hints, or 500 coins flying from the coin picture.
  void OnCollect() override;
};

}  // namespace Quillo
