/*
 * Decides which weekly event or ranking is open by comparing the weekday or the day of the month.
 * All tests read CurrentLocalTime, so with a controller present they change only when its stored
 * time is refreshed.
 */
#include "game/time/TimeControllerLocal.h"

#include "engine/core/Clock.h"
#include "game/config/MyRemoteConfigGame.h"

namespace Quillo {
namespace {
constexpr int kMonday = 1, kTuesday = 2, kWednesday = 3, kThursday = 4, kFriday = 5;
int Weekday() { return TimeControllerLocal::CurrentLocalTime().DayOfWeek(); }
}  // namespace

engine::DateTime TimeControllerLocal::CurrentLocalTime() {
  if (TimeController* c = TimeController::TryInstance()) return c->timeUtcLocal;
  return engine::Clock::Current().LocalNow();
}

bool TimeControllerLocal::IsActiveEvent() { return Weekday() == kThursday; }
bool TimeControllerLocal::IsActiveEventMonday() { return Weekday() == kMonday; }
bool TimeControllerLocal::IsActiveEventTuesday() { return Weekday() == kTuesday; }
bool TimeControllerLocal::IsActiveEventMidWeek() { return Weekday() == kWednesday; }

bool TimeControllerLocal::IsActiveEventWeekend() {
  return Weekday() == kFriday && !MyRemoteConfigGame::TestChangeGameToModeQuote.IsModeB();
}

bool TimeControllerLocal::IsActiveRankingWeekly() {
  const int day = CurrentLocalTime().Day();
  // Days ending in 9 and days after 28 are closed: 19 % 10 is 9, while 29 already fails the first
  // test.
  return day <= 28 && day % 10 != 9;
}

}  // namespace Quillo
