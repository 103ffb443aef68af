#pragma once
// Stand-in for the 222-word reward popup ("CoinReward222WordPopup"): its word counter. The full
// popup replaces this file.
namespace Quillo {

class CoinReward222WordPopup {
 public:
  /// Board words found towards the 222-word reward (none counted yet).
  static int Count222Word() { return 0; }
};

}  // namespace Quillo
