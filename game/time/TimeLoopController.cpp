#include "game/time/TimeLoopController.h"

#include "engine/core/Clock.h"
#include "engine/core/Time.h"

namespace Quillo {
namespace {

double NowMilliseconds() {
  return double(engine::Clock::Current().UtcNow().ticks / engine::TimeSpan::kTicksPerMillisecond);
}

}  // namespace

void TimeLoopController::Start() {
  TimeToTick = 1;
  isStartComplete = true;
  StartLoop();
}

void TimeLoopController::OnEnable() {
  // Disabling stops the sequence; coming back after the start resumes the heartbeat.
  if (isStartComplete) StartLoop();
}

void TimeLoopController::StartLoop() {
  StopAllCoroutines();
  StartCoroutine(Loop());
}

engine::Task TimeLoopController::Loop() {
  // Ticks are due at whole multiples of TimeToTick from the start, so frame lengths never make
  // the heartbeat drift (a drifting tick could skip the last second of a day).
  double due = engine::Time::Elapsed() + TimeToTick;
  for (;;) {
    co_await engine::WaitUntil([&due] { return engine::Time::Elapsed() >= due; });
    const double now = engine::Time::Elapsed();
    due = (now - due > 2.0 * TimeToTick) ? now + TimeToTick : due + TimeToTick;  // after a stall
    OnTickUpdate.Emit();
  }
}

void TimeLoopController::OnApplicationPause(bool paused) {
  if (!isStartComplete) return;
  if (paused) {
    timeStart = NowMilliseconds();
    return;
  }
  if (timeStart <= 0) return;
  const float seconds = float((NowMilliseconds() - timeStart) / 1000.0);
  timeStart = 0;
  DeltaTime = seconds;
  if (seconds > 0) OnApplicationResume.Emit(seconds);
}

}  // namespace Quillo
