#pragma once
// The level-13 gift, opened by the id "CoinRewardSpecialPopup1"; see game/ui/gifts/.
#include "game/ui/gifts/CoinRewardSpecialPopup.h"

namespace Quillo {
using CoinRewardSpecialPopup1 = CoinRewardSpecialPopup;
}
