#pragma once
// The scene's time controller: the weekday on which each weekly event is open, and the days of
// the month on which the weekly ranking runs, read from the controller's current local time.
#include "game/time/TimeController.h"

namespace Quillo {

class TimeControllerLocal : public TimeController {
  ENGINE_COMPONENT(TimeControllerLocal)
 public:
  /// Thursday: the Thursday event is open.
  static bool IsActiveEvent();
  /// Monday.
  static bool IsActiveEventMonday();
  /// Tuesday.
  static bool IsActiveEventTuesday();
  /// Wednesday.
  static bool IsActiveEventMidWeek();
  /// Friday, unless the quote game mode (TestChangeGameToModeQuote in mode B) replaces the event.
  static bool IsActiveEventWeekend();
  /// Days 1-8, 10-18 and 20-28 of the month.
  static bool IsActiveRankingWeekly();

  /// Seconds left of the mid-week, weekend and Tuesday event days (the seconds to midnight).
  int TimeToEndMidWeek() const { return TimeToEndDayLocal; }
  int TimeToEndWeekend() const { return TimeToEndDayLocal; }
  int TimeToEndTuesday() const { return TimeToEndDayLocal; }

  /// The controller's current local time, or the clock's when there is no controller.
  static engine::DateTime CurrentLocalTime();
};

}  // namespace Quillo
