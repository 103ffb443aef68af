#pragma once
// The one-second heartbeat of the game and the measurement of app pauses.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace Quillo {

class TimeLoopController : public engine::Component {
  ENGINE_COMPONENT(TimeLoopController)
 public:
  /// Raised once a second of game time while the heartbeat runs.
  static inline engine::Signal<> OnTickUpdate;
  /// Raised on resume with the seconds the app was paused (only when more than 0).
  static inline engine::Signal<float> OnApplicationResume;

  /// Seconds between two ticks.
  float TimeToTick = 1;
  /// Seconds of the last pause.
  float DeltaTime = 0;
  /// Milliseconds since year 1 when the app was paused (0: no pause seen).
  double timeStart = 0;
  bool isStartComplete = false;

  void Start() override;
  void OnEnable() override;
  void OnApplicationPause(bool paused) override;

 private:
  void StartLoop();
  engine::Task Loop();
};

}  // namespace Quillo
