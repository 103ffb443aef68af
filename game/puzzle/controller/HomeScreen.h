#pragma once
// Starting a level the way the home page's play button does (used by driver commands and tests).

namespace Quillo {

class HomeScreen {
 public:
  /// Starts level `gameLevelNumber` from the home page: clears the popup and daily-game marks,
  /// starts the level, shows "game" and reports it to analytics.
  static void PlayLevel(int gameLevelNumber, bool fromQuestPopup = false);
};

}  // namespace Quillo
