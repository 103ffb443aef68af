#pragma once
// Metadata of one level in the shipped level-item lists.
#include <string>

#include "game/puzzle/catalogue/ItemDataBase.h"
#include "game/puzzle/catalogue/TypeRewardLevel.h"

namespace Quillo {

class LevelsItem : public ItemDataBase {
 public:
  std::string backgroundIndex;  // background picture name, may carry ".jpg" or ".png"
  std::string Tip;              // tip shown before the level, may be empty
  std::string Difficulty;       // "Hard", "Very Hard" or anything else for normal
  std::string Rewarding;        // e.g. "5 coins", "2 booster random", "1 booster target" or ""
  TypeRewardLevel Type = TypeRewardLevel::COINS;
  int RewardQuantity = 0;  // 0 when the level pays no reward

  /// Derives `Type` and `RewardQuantity` from `Rewarding`; a bad number is logged and leaves the quantity.
  void GetTypeAndQuantity();
};

}  // namespace Quillo
