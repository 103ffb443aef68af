#pragma once
// Stand-in for the weekend event popup: its coin reward. The full popup replaces this file.
#include "game/config/MyRemoteConfigGame.h"

namespace Quillo {

class EventWeekendPopup {
 public:
  /// Coins paid for a weekend goal: 250 in the quote game mode, else 1000.
  static int coinReward() { return MyRemoteConfigGame::TestChangeGameToModeQuote.IsModeB() ? 250 : 1000; }
};

}  // namespace Quillo
