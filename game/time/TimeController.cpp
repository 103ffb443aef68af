/*
 * Keeps the local time fresh and turns it into new-day events. Start compares the clock with the
 * stored time once, then the heartbeat ticks test for the end of the day; both paths lead to
 * NewDay, which stores the time again. Pause and quit store it too, so the next start measures
 * from there. The IsInstance checks keep a duplicate controller from ticking or saving.
 */
#include "game/time/TimeController.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/time/DateTimeText.h"
#include "game/time/TimeLoopController.h"

namespace Quillo {

void TimeController::Awake() {
  Vesk::SingletonBehaviour<TimeController>::Awake();
  timeUtcLocal = engine::Clock::Current().LocalNow();
  TimeToEndDayLocal = SecondsToEndOfDay(timeUtcLocal);
}

void TimeController::OnEnable() {
  if (!IsInstance()) return;
  tick_ = TimeLoopController::OnTickUpdate.Connect(LifeWatch(), [this] { OnTick(); });
  resume_ = TimeLoopController::OnApplicationResume.Connect(
      LifeWatch(), [](float seconds) { OnApplicationResume.Emit(seconds); });
}

void TimeController::OnDisable() {
  tick_.Disconnect();
  resume_.Disconnect();
}

void TimeController::Start() {
  if (IsInstance()) CheckNewDayAtStart();
}

int TimeController::SecondsToEndOfDay(const engine::DateTime& now) {
  // The result runs from 86400 at 00:00:00 down to 1 at 23:59:59 (86400 - 86399), so it never
  // reaches 0.
  return 86400 - (now.Hour() * 3600 + now.Minute() * 60 + now.Second());
}

void TimeController::CheckNewDayAtStart() {
  const engine::DateTime now = engine::Clock::Current().LocalNow();
  timeUtcLocal = now;
  TimeToEndDayLocal = SecondsToEndOfDay(now);
  const auto stored = DateTimeText::Load(kKeyLastTimeLocal);
  if (!stored) {
    // First run (or an unreadable value): start counting from now.
    SaveLastTimeLocal();
    return;
  }
  engine::Log::Info("Check Time New Day Local!");
  timeKillAppDataLocal = *stored;
  engine::Log::Info("old = " + stored->ToIso() + "    now = " + now.ToIso());
  const engine::TimeSpan delta = now - *stored;
  DeltaTime = int(delta.TotalSeconds());
  // Elapsed time counts here, not the calendar date: from 23:00 to 08:00 the next morning is 0.375
  // days and raises nothing.
  if (delta.TotalDays() >= 1.0) NewDay();
  // Raised after NewDay, so listeners already see isNewDayLocal set.
  OnInitLocalDone.Emit(delta);
}

void TimeController::OnTick() {
  if (isUseCallbackForNewDay) {
    timeUtcLocal = engine::Clock::Current().LocalNow();
    TimeToEndDayLocal = SecondsToEndOfDay(timeUtcLocal);
    if (TimeToEndDayLocal == 1) NewDay();
  }
  OnTickUpdate.Emit();
}

void TimeController::NewDay() {
  isNewDayLocal = true;
  engine::Log::Info("Is New Day = TRUE");
  OnIsNewDayLocal.Emit();
  SaveLastTimeLocal();
}

void TimeController::SaveLastTimeLocal() {
  DateTimeText::Store(kKeyLastTimeLocal, engine::Clock::Current().LocalNow());
}

void TimeController::OnApplicationPause(bool paused) {
  if (!paused || !IsInstance()) return;
  engine::Log::Info("Save Last Time Local");
  SaveLastTimeLocal();
}

void TimeController::OnApplicationQuit() {
  if (!IsInstance()) return;
  engine::Log::Info("Save Last Time Local");
  SaveLastTimeLocal();
}

}  // namespace Quillo
