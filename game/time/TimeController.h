#pragma once
// The device clock as the game uses it: the current local time, the seconds left in the local
// day, the new-day detection (at local midnight while running, or at a start at least 24 hours
// after the last pause or quit) and the forwarding of the one-second tick and of app resumes.
#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "game/framework/SingletonBehaviour.h"

namespace Quillo {

class TimeController : public Vesk::SingletonBehaviour<TimeController> {
  ENGINE_COMPONENT(TimeController)
 public:
  /// Preference key of the local time of the last pause, quit or new day.
  static constexpr const char* kKeyLastTimeLocal = "Key_Last_Time_Local_V3";

  /// Resume after a pause, with its seconds (forwarded from the heartbeat).
  static inline engine::Signal<float> OnApplicationResume;
  /// Every second, after the day check.
  static inline engine::Signal<> OnTickUpdate;
  /// A new local day began.
  static inline engine::Signal<> OnIsNewDayLocal;
  /// At start-up when a last time was stored: the time since then.
  static inline engine::Signal<engine::TimeSpan> OnInitLocalDone;

  /// Whether ticks check for midnight.
  bool isUseCallbackForNewDay = true;
  /// The current local time (named for history; it holds local time), refreshed every tick.
  engine::DateTime timeUtcLocal;
  /// Seconds to local midnight.
  int TimeToEndDayLocal = 0;
  /// Whole seconds between the stored last time and the start-up.
  int DeltaTime = 0;
  /// The stored last time read at start-up.
  engine::DateTime timeKillAppDataLocal;
  /// Set once a new day was detected in this run.
  bool isNewDayLocal = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  /// Stores the current local time under kKeyLastTimeLocal.
  void SaveLastTimeLocal();
  /// Seconds left in the local day at `now`: 86400 minus the seconds since midnight.
  static int SecondsToEndOfDay(const engine::DateTime& now);

 protected:
  /// One heartbeat: refresh the time, detect midnight, raise OnTickUpdate.
  virtual void OnTick();
  /// Marks the new day, raises OnIsNewDayLocal and stores the time.
  void NewDay();

 private:
  void CheckNewDayAtStart();
  engine::Connection tick_;
  engine::Connection resume_;
};

}  // namespace Quillo
