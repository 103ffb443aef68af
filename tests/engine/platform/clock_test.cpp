/*
 * Checks the virtual clock, which moves only when told to, the system clock, which follows real
 * time and the process's time zone, and the switch that chooses the current one. The virtual clock
 * is compared with exact dates. The system clock is compared with the standard library's time,
 * within tolerances, after the zone variable has been changed. Both the installed clock and the
 * zone are global to the process, so the tests put them back.
 */
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine {
namespace {

TEST(VirtualClockTest, StartsOnAMondayMorningAtUtcPlusOne) {
  VirtualClock clock;
  EXPECT_EQ(clock.LocalNow().ToIso(), "2026-01-05T09:00:00");
  EXPECT_EQ(clock.LocalNow().DayOfWeek(), 1);
  EXPECT_EQ(clock.LocalNow().kind, DateTimeKind::Local);
  EXPECT_EQ(clock.UtcNow().ToIso(), "2026-01-05T08:00:00");
  EXPECT_EQ(clock.UtcNow().kind, DateTimeKind::Utc);
  EXPECT_EQ(clock.UtcOffsetMinutes(), 60);
}

TEST(VirtualClockTest, FrameStepsAddUpExactly) {
  // One frame is 166,666.67 ticks of 100 ns. Cutting each step to whole ticks would end the second
  // 40 ticks short of midnight, so fractions have to be carried along.
  VirtualClock clock(DateTime(2026, 1, 5, 23, 59, 59), 60);
  // One second of 1/60 s frames, as the headless loop advances it, lands exactly on midnight.
  for (int i = 0; i < 60; ++i) clock.Advance(1.0 / 60.0);
  EXPECT_EQ(clock.LocalNow(), DateTime(2026, 1, 6));
  // An hour is 216,000 steps, where rounding each one to 166,667 ticks would already drift by 7.2
  // ms.
  for (int i = 0; i < 60 * 3600; ++i) clock.Advance(1.0 / 60.0);
  EXPECT_EQ(clock.LocalNow(), DateTime(2026, 1, 6, 1, 0, 0));
  clock.Advance(-3600);
  EXPECT_EQ(clock.LocalNow(), DateTime(2026, 1, 6));
}

TEST(VirtualClockTest, SetLocalAndOffset) {
  VirtualClock clock;
  clock.SetLocal(DateTime(2024, 2, 29, 22, 0, 0));
  EXPECT_EQ(clock.LocalNow(), DateTime(2024, 2, 29, 22, 0, 0));
  // A new offset keeps the local time and moves UTC: 22:00 at five hours behind UTC is 03:00 the
  // next day, 1 March after the leap day.
  clock.SetUtcOffsetMinutes(-300);
  EXPECT_EQ(clock.LocalNow(), DateTime(2024, 2, 29, 22, 0, 0));
  EXPECT_EQ(clock.UtcNow(), DateTime(2024, 3, 1, 3, 0, 0));
}

TEST(ClockTest, CurrentIsTheInstalledClockElseTheSystemClock) {
  VirtualClock virtualClock;
  Clock::SetCurrent(&virtualClock);
  EXPECT_EQ(&Clock::Current(), &virtualClock);
  Clock::Current().Advance(90);
  EXPECT_EQ(virtualClock.LocalNow().ToIso(), "2026-01-05T09:01:30");
  // The installed clock is a local of this test, so the pointer must be cleared before it goes out
  // of scope.
  Clock::SetCurrent(nullptr);
  EXPECT_NE(dynamic_cast<SystemClock*>(&Clock::Current()), nullptr);
}

TEST(SystemClockTest, FollowsRealTimeAndTheZone) {
  if (!std::filesystem::exists("/usr/share/zoneinfo/Europe/Berlin"))
    GTEST_SKIP() << "no zone data (tzdata)";
  // A fixed zone without daylight saving time makes the offset predictable.
  const char* old = std::getenv("TZ");
  // Copied because changing the variable may invalidate the pointer; afterwards old only tells
  // whether it was set at all.
  const std::string saved = old ? old : "";
  setenv("TZ", "Asia/Kolkata", 1);
  // Makes the C library read the zone variable again.
  tzset();

  SystemClock clock;
  const auto nowSeconds = std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
  const DateTime utc = clock.UtcNow();
  // The subtracted number is the tick count of 1 January 1970, and 1e7 ticks make a second, which
  // gives Unix seconds. The margin covers the time between the two readings.
  EXPECT_NEAR(double(utc.ticks - 621355968000000000) / 1e7, double(nowSeconds), 5.0);
  EXPECT_EQ(clock.UtcOffsetMinutes(), 330);
  EXPECT_NEAR((clock.LocalNow() - utc).TotalMinutes(), 330.0, 0.1);
  EXPECT_EQ(clock.UtcOffsetMinutesAtLocal(DateTime(2024, 7, 1).ticks), 330);

  // Berlin changes its offset with daylight saving time; look-ups at other dates follow it.
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  // The same clock object must follow the changed zone, with the offset of the date asked about
  // and not today's.
  EXPECT_EQ(clock.UtcOffsetMinutesAtUtc(DateTime(2024, 1, 15).ticks), 60);
  EXPECT_EQ(clock.UtcOffsetMinutesAtUtc(DateTime(2024, 7, 15).ticks), 120);
  EXPECT_EQ(clock.UtcOffsetMinutesAtLocal(DateTime(2024, 7, 15, 12, 0, 0).ticks), 120);

  // A variable that was unset before is removed again instead of being left empty.
  if (old) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
  tzset();
}

}  // namespace
}  // namespace engine
