#pragma once
// Kind of reward a level pays once completed.

namespace Quillo {

/// Reward kinds; the spelling of `BOOSTER_TARGER` is kept because saved and authored data use it.
enum class TypeRewardLevel { COINS = 0, BOOSTER_RANDOM = 1, BOOSTER_TARGER = 2 };

}  // namespace Quillo
