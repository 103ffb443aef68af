#pragma once
// Stand-in for the daily-game button: the new-day reset it receives. The full button replaces
// this file.
namespace Quillo {

class DailyEventButton {
 public:
  /// Starts a new daily-game day (nothing yet).
  static void ResetWhenNewDay() {}
};

}  // namespace Quillo
