#pragma once
// The 222-word gift and its counter; see game/ui/gifts/.
#include "game/ui/gifts/CoinReward222WordPopup.h"
