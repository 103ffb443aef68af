#pragma once
// The wall clock: local time and UTC from one injectable source. The game reads
// Clock::Current(); a window run uses the system's clock, a headless run a virtual one that the
// app loop advances by each frame's time.
#include <mutex>

#include "engine/core/DateTime.h"

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;

  /// The current time in UTC (kind Utc).
  virtual DateTime UtcNow() const = 0;
  /// The current time in the device's zone (kind Local).
  virtual DateTime LocalNow() const = 0;
  /// Local time minus UTC now, in minutes.
  virtual int UtcOffsetMinutes() const = 0;
  /// The zone's offset at a UTC instant given in ticks; by default the current offset.
  virtual int UtcOffsetMinutesAtUtc(int64_t utcTicks) const { return UtcOffsetMinutes(); }
  /// The zone's offset at a local wall time given in ticks; by default the current offset.
  virtual int UtcOffsetMinutesAtLocal(int64_t localTicks) const { return UtcOffsetMinutes(); }
  /// Moves a virtual clock on by `seconds`; the real clock ignores it.
  virtual void Advance(double seconds) {}

  /// The clock in use: the one installed by SetCurrent, else a process-wide SystemClock.
  static Clock& Current();
  /// Installs `clock` (not owned; it must outlive its use). Null goes back to the system clock.
  static void SetCurrent(Clock* clock);
};

/// Real time in the system's zone (from localtime_r, so daylight saving time is followed).
class SystemClock : public Clock {
 public:
  DateTime UtcNow() const override;
  DateTime LocalNow() const override;
  int UtcOffsetMinutes() const override;
  int UtcOffsetMinutesAtUtc(int64_t utcTicks) const override;
  int UtcOffsetMinutesAtLocal(int64_t localTicks) const override;
};

/// A settable clock with a fixed UTC offset; it only moves when told to.
class VirtualClock : public Clock {
 public:
  /// Starts at 2026-01-05T09:00:00 local time (a Monday), UTC+01:00.
  VirtualClock();
  /// Starts at `local` (its kind is ignored; it is read as local wall time).
  explicit VirtualClock(DateTime local, int utcOffsetMinutes = 60);

  DateTime UtcNow() const override;
  DateTime LocalNow() const override;
  int UtcOffsetMinutes() const override;
  /// Moves the clock on by `seconds` (sub-tick remainders are carried, so many small frames add
  /// up exactly). Negative values move it back.
  void Advance(double seconds) override;

  /// Jumps to the local wall time `local`.
  void SetLocal(DateTime local);
  /// Changes the zone offset; the local time stays, the UTC time moves.
  void SetUtcOffsetMinutes(int minutes);

 private:
  mutable std::mutex mutex_;
  int64_t localTicks_;
  double carryTicks_ = 0;
  int offsetMinutes_;
};

}  // namespace engine
