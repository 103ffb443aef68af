#pragma once
// An A/B value that also carries a coin amount per mode.
#include <vector>

#include "game/config/DataCommonConfig.h"

namespace Quillo {

struct DataCoinRewardConfig : DataCommonConfig {
  /// [mode A amount, mode B amount].
  std::vector<int> coinRewardPerWord{10, 5};

  /// The amount of the mode in force; 0 when the mode has no amount.
  int MyCoin() const {
    if (indexMode < 0 || indexMode >= int(coinRewardPerWord.size())) return 0;
    return coinRewardPerWord[indexMode];
  }
};

}  // namespace Quillo
