#pragma once
// Stand-in for the puzzle's game controller: only what the time services touch. The full
// controller replaces this file.
#include "engine/storage/Prefs.h"
#include "game/framework/SingletonComponent.h"

namespace Quillo {

class GameController : public SingletonComponent<GameController> {
  ENGINE_COMPONENT(GameController)
 public:
  /// True while a daily-game level is played.
  static inline bool IsDailyGame = false;
  /// Highest completed game level number (0 for a new player).
  int LastCompletedLevelNumber = 0;

  /// "IS_FIRST_DAY_PLAY_GAME" (int, default 1): true on the player's first day.
  static bool IsFirstDayPlayGame() { return engine::Prefs::Current().GetInt("IS_FIRST_DAY_PLAY_GAME", 1) == 1; }
  static void SetIsFirstDayPlayGame(bool value) {
    engine::Prefs::Current().SetInt("IS_FIRST_DAY_PLAY_GAME", value ? 1 : 0);
    engine::Prefs::Current().Flush();
  }
  /// Removes the quest-1 mark and cell from the board (nothing yet).
  void ResetQuest1InGameWhenTimeOut() {}
};

}  // namespace Quillo
