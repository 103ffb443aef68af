#pragma once
// Stand-in for the daily-game button: the new-day reset it receives, today's level index and the
// question before leaving a daily game early. The full button replaces this file.
#include <functional>

namespace Quillo {

class DailyEventButton {
 public:
  /// Starts a new daily-game day (nothing yet).
  static void ResetWhenNewDay() {}
  /// Index of today's level in the daily list (0 until the daily game stores it).
  static int IndexDailyGame() { return indexDailyGame_; }
  static void SetIndexDailyGame(int index) { indexDailyGame_ = index; }
  /// Asks whether to leave the daily game and runs `leave` when the player confirms (at once now).
  static void ConfirmLeaveDailyGame(const std::function<void()>& leave) {
    if (leave) leave();
  }

 private:
  static inline int indexDailyGame_ = 0;
};

}  // namespace Quillo
