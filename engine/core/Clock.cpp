/*
 * Supplies wall time in 100 ns ticks, either from the system or from a settable clock.
 * Clock::Current picks the installed clock and otherwise a shared SystemClock. SystemClock reads
 * UTC and derives local time by adding the zone's offset, whereas VirtualClock stores local time
 * and derives UTC by subtracting its offset. VirtualClock guards its state with a mutex, and the
 * installed pointer is atomic.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks
// Zone look-ups outside what time_t and the zone data describe well use the current offset.
constexpr int64_t kZoneMinTicks = kUnixEpochTicks;
// Counts 365-day years without leap days, so the range ends late in 2169.
constexpr int64_t kZoneMaxTicks = kUnixEpochTicks + int64_t(200) * 365 * TimeSpan::kTicksPerDay;

std::atomic<Clock*> gCurrent{nullptr};

Clock& SystemDefault() {
  static SystemClock clock;
  return clock;
}

int OffsetAtUnix(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm_gmtoff is in seconds east of UTC: 3600 becomes 60 minutes.
  return int(tm.tm_gmtoff / 60);
}

}  // namespace

Clock& Clock::Current() {
  Clock* c = gCurrent.load(std::memory_order_acquire);
  return c ? *c : SystemDefault();
}

// The release store pairs with the acquire load in Current, so a thread that sees the pointer also
// sees the clock as set up before this call.
void Clock::SetCurrent(Clock* clock) { gCurrent.store(clock, std::memory_order_release); }

DateTime SystemClock::UtcNow() const {
  using namespace std::chrono;
  // system_clock counts from 1970; ticks are 100 ns.
  const auto since = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(
      system_clock::now().time_since_epoch());
  return DateTime(kUnixEpochTicks + since.count(), DateTimeKind::Utc);
}

DateTime SystemClock::LocalNow() const {
  const DateTime utc = UtcNow();
  // The offset is looked up for the very instant just read, so a daylight-saving change can't fall
  // between the two.
  return DateTime(utc.ticks + UtcOffsetMinutesAtUtc(utc.ticks) * TimeSpan::kTicksPerMinute,
                  DateTimeKind::Local);
}

int SystemClock::UtcOffsetMinutes() const { return OffsetAtUnix(std::time(nullptr)); }

int SystemClock::UtcOffsetMinutesAtUtc(int64_t utcTicks) const {
  if (utcTicks < kZoneMinTicks || utcTicks > kZoneMaxTicks) return UtcOffsetMinutes();
  return OffsetAtUnix(std::time_t((utcTicks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond));
}

int SystemClock::UtcOffsetMinutesAtLocal(int64_t localTicks) const {
  if (localTicks < kZoneMinTicks || localTicks > kZoneMaxTicks) return UtcOffsetMinutes();
  // mktime reads the fields as local wall time and works out whether daylight saving applies.
  const DateTime local(localTicks, DateTimeKind::Local);
  std::tm tm{};
  tm.tm_year = local.Year() - 1900;
  tm.tm_mon = local.Month() - 1;
  tm.tm_mday = local.Day();
  tm.tm_hour = local.Hour();
  tm.tm_min = local.Minute();
  tm.tm_sec = local.Second();
  tm.tm_isdst = -1;
  // Besides its result, mktime fills in tm_gmtoff for the moment it settled on, which is what the
  // last line reads.
  const std::time_t t = std::mktime(&tm);
  if (t == std::time_t(-1)) return UtcOffsetMinutes();
  return int(tm.tm_gmtoff / 60);
}

VirtualClock::VirtualClock() : VirtualClock(DateTime(2026, 1, 5, 9, 0, 0), 60) {}

VirtualClock::VirtualClock(DateTime local, int utcOffsetMinutes)
    : localTicks_(local.ticks), offsetMinutes_(utcOffsetMinutes) {}

DateTime VirtualClock::UtcNow() const {
  std::lock_guard lock(mutex_);
  return DateTime(localTicks_ - offsetMinutes_ * TimeSpan::kTicksPerMinute, DateTimeKind::Utc);
}

DateTime VirtualClock::LocalNow() const {
  std::lock_guard lock(mutex_);
  return DateTime(localTicks_, DateTimeKind::Local);
}

int VirtualClock::UtcOffsetMinutes() const {
  std::lock_guard lock(mutex_);
  return offsetMinutes_;
}

void VirtualClock::Advance(double seconds) {
  // NaN or infinity would spoil the carry for later calls and has no int64_t value.
  if (!std::isfinite(seconds)) return;
  std::lock_guard lock(mutex_);
  // The rounding loss is kept for the next call: a 1/60 s frame is 166666.67 ticks, so three calls
  // add 166667, 166666 and 166667, together 500000.
  const double exact = seconds * TimeSpan::kTicksPerSecond + carryTicks_;
  const double whole = std::round(exact);
  carryTicks_ = exact - whole;
  localTicks_ = DateTime(localTicks_, DateTimeKind::Local).AddTicks(int64_t(whole)).ticks;
}

void VirtualClock::SetLocal(DateTime local) {
  std::lock_guard lock(mutex_);
  localTicks_ = local.ticks;
  // The leftover fraction belongs to the time being replaced.
  carryTicks_ = 0;
}

void VirtualClock::SetUtcOffsetMinutes(int minutes) {
  std::lock_guard lock(mutex_);
  offsetMinutes_ = minutes;
}

}  // namespace engine
