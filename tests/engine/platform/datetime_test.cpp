/*
 * Checks the date-time type, which counts 100 ns ticks from the start of year 1 and carries a
 * kind: UTC, local or unspecified. The tests cover conversion between fields and ticks, calendar
 * arithmetic, spans, ISO text and the 64-bit binary form. Conversions between local time and UTC
 * ask the current clock for its offset, so the fixture installs a virtual clock one hour ahead of
 * UTC, and some tests change that offset midway.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The flags use the top two bits. The largest tick count, about 3.16e18, stays below 2^62, about
// 4.61e18, so ticks and flags cannot overlap.
constexpr int64_t kUtcFlag = 0x4000'0000'0000'0000LL;
constexpr uint64_t kLocalFlag = 0x8000'0000'0000'0000ULL;

// Installs a virtual clock at UTC+01:00 for the zone-dependent conversions.
class DateTimeTest : public ::testing::Test {
 protected:
  // The clock is installed by address, so TearDown has to remove it before the fixture's member is
  // destroyed.
  void SetUp() override { Clock::SetCurrent(&clock_); }
  void TearDown() override { Clock::SetCurrent(nullptr); }
  VirtualClock clock_{DateTime(2026, 1, 5, 9, 0, 0), 60};
};

TEST_F(DateTimeTest, KnownTicksAndFieldsRoundTrip) {
  struct Case {
    int y, mo, d, h, mi, s, ms;
    int64_t ticks;
    int dayOfWeek, dayOfYear;
  };
  // Weekdays count from 0 for Sunday and days of the year from 1. A millisecond is 10,000 ticks,
  // so 999 ms ends in 9990000; the 2023 row is the 2024 row less one day of 864,000,000,000 ticks.
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0, 0, 1, 1},                                 // Monday
      {1970, 1, 1, 0, 0, 0, 0, 621355968000000000, 4, 1},             // Thursday
      {2000, 2, 29, 12, 0, 0, 0, 630874224000000000, 2, 60},      // leap day, Tuesday
      {2024, 1, 1, 0, 0, 0, 0, 638396640000000000, 1, 1},             // Monday
      {2024, 12, 31, 23, 59, 59, 999, 638712863999990000, 2, 366},    // leap year's last day
      {2023, 12, 31, 0, 0, 0, 0, 638396640000000000 - 864000000000, 0, 365},  // Sunday
      {9999, 12, 31, 23, 59, 59, 999, 3155378975999990000, 5, 365},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ticks);
    const DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms, DateTimeKind::Utc);
    EXPECT_EQ(t.ticks, c.ticks);
    EXPECT_EQ(t.Year(), c.y);
    EXPECT_EQ(t.Month(), c.mo);
    EXPECT_EQ(t.Day(), c.d);
    EXPECT_EQ(t.Hour(), c.h);
    EXPECT_EQ(t.Minute(), c.mi);
    EXPECT_EQ(t.Second(), c.s);
    EXPECT_EQ(t.Millisecond(), c.ms);
    EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek);
    EXPECT_EQ(t.DayOfYear(), c.dayOfYear);
  }
}

TEST_F(DateTimeTest, LeapYearsAndMonthLengths) {
  // Century years are leap years only when divisible by 400, so 2000 is one while 1900 and 2100
  // are not.
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  EXPECT_TRUE(DateTime::IsLeapYear(2024));
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_FALSE(DateTime::IsLeapYear(2100));
  EXPECT_FALSE(DateTime::IsLeapYear(2023));
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
  // A month outside the calendar yields 0 days rather than an error.
  EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
}

TEST_F(DateTimeTest, ArithmeticCrossesDaysMonthsAndYears) {
  EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1));
  EXPECT_EQ(DateTime(2024, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2025, 1, 1));
  EXPECT_EQ(DateTime(2024, 3, 1).AddSeconds(-0.5), DateTime(2024, 2, 29, 23, 59, 59, 500));
  // When the target month is too short the day is cut to its last one: 31 January becomes 29
  // February, and below a leap day becomes 28 February.
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(DateTime(2024, 5, 6, 13, 14, 15).Date(), DateTime(2024, 5, 6));
  EXPECT_EQ(DateTime(2024, 1, 1).AddTicks(-1).Year(), 2023);
  // Adding keeps the kind.
  EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Local).AddDays(3).kind, DateTimeKind::Local);
  // The calendar's ends saturate instead of wrapping.
  EXPECT_EQ(DateTime::MinValue().AddDays(-1).ticks, 0);
  EXPECT_EQ(DateTime::MaxValue().AddSeconds(10).ticks, DateTime::kMaxTicks);
}

TEST_F(DateTimeTest, DifferencesAsSpans) {
  const DateTime a(2024, 1, 1, 22, 0, 0);
  const DateTime b(2024, 1, 3, 9, 30, 15);
  // From 22:00 on the 1st to 09:30:15 on the 3rd is 35 h 30 min 15 s: one day and 11:30:15 in
  // parts, or 127,815 s in total.
  const TimeSpan span = b - a;
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 11);
  EXPECT_EQ(span.Minutes(), 30);
  EXPECT_EQ(span.Seconds(), 15);
  EXPECT_DOUBLE_EQ(span.TotalSeconds(), 127815.0);
  EXPECT_DOUBLE_EQ(b.SecondsSince(a), 127815.0);
  EXPECT_DOUBLE_EQ((a - b).TotalDays(), -127815.0 / 86400.0);
  EXPECT_EQ((a - b).Hours(), -11);  // components carry the sign
  EXPECT_LT(a, b);
  EXPECT_EQ(a + span, b);
}

TEST_F(DateTimeTest, InvalidFieldsAreClampedAndLogged) {
  Log::Capture capture;
  // Each field is clamped by itself without carrying: day 30 becomes 28 and hour 25 becomes 23,
  // still on the same date.
  const DateTime t(2023, 2, 30, 25, 0, 0);
  EXPECT_EQ(t, DateTime(2023, 2, 28, 23, 0, 0));
  EXPECT_TRUE(capture.Contains("[DateTime] Invalid date-time"));
}

TEST_F(DateTimeTest, IsoTextRoundTripsAndParses) {
  EXPECT_EQ(DateTime(2026, 1, 5, 9, 3, 7).ToIso(), "2026-01-05T09:03:07");
  EXPECT_EQ(DateTime(7, 1, 1).ToIso(), "0007-01-01T00:00:00");

  struct Case {
    const char* text;
    DateTimeKind kind;
    DateTime expected;
  };
  // The requested kind decides what an offset does. For 05:23:36-03:30 as local time, UTC is
  // 08:53:36 and the clock's hour makes it 09:53:36. Text without an offset keeps its wall time.
  // Fractions become ticks, so .499255 s is 4,992,550.
  const Case good[] = {
      {"2026-01-05T09:00:00", DateTimeKind::Local, DateTime(2026, 1, 5, 9, 0, 0)},
      {"2024-02-29", DateTimeKind::Unspecified, DateTime(2024, 2, 29)},
      {"2024-02-29 10:11:12", DateTimeKind::Unspecified, DateTime(2024, 2, 29, 10, 11, 12)},
      {"2024-06-01T10:00:00Z", DateTimeKind::Utc, DateTime(2024, 6, 1, 10, 0, 0)},
      // The world-time answer: the offset converts it, here to UTC and to the clock's UTC+1.
      {"2023-02-05T05:23:36.499255+01:00", DateTimeKind::Utc,
       DateTime(2023, 2, 5, 4, 23, 36).AddTicks(4992550)},
      {"2023-02-05T05:23:36.499255+01:00", DateTimeKind::Local,
       DateTime(2023, 2, 5, 5, 23, 36).AddTicks(4992550)},
      {"2023-02-05T05:23:36-03:30", DateTimeKind::Local, DateTime(2023, 2, 5, 9, 53, 36)},
      // Unspecified keeps the wall time as written.
      {"2023-02-05T05:23:36+05:00", DateTimeKind::Unspecified, DateTime(2023, 2, 5, 5, 23, 36)},
      // Digits below a tick are dropped.
      {"2023-02-05T05:23:36.123456789Z", DateTimeKind::Utc,
       DateTime(2023, 2, 5, 5, 23, 36).AddTicks(1234567)},
  };
  for (const Case& c : good) {
    SCOPED_TRACE(c.text);
    const auto parsed = DateTime::ParseIso(c.text, c.kind);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->ticks, c.expected.ticks);
    EXPECT_EQ(parsed->kind, c.kind);
  }
  // Unlike the constructor, parsing refuses impossible fields instead of clamping them. Missing
  // seconds, unpadded numbers, a bare decimal point and trailing text fail as well. The last entry
  // is well formed, but its offset would put UTC before year 1.
  for (const char* bad : {"", "garbage", "2023-02-30T00:00:00", "2023-13-01", "2023-02-05T24:00:00",
                          "2023-02-05T05:23:36x", "2023-02-05T05:23", "2023-2-5T05:23:36",
                          "2023-02-05T05:23:36.", "2023-02-05T05:23:36+1:00",
                          "0001-01-01T00:00:00+01:00"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(DateTime::ParseIso(bad, DateTimeKind::Utc).has_value());
  }
}

TEST_F(DateTimeTest, BinaryEncodingMatchesTheStoredLayout) {
  const int64_t ticks2024 = 638396640000000000;
  const int64_t hour = 36'000'000'000;

  // UTC: the ticks with bit 62 set; unspecified: the bare ticks.
  const DateTime utc(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(utc.ToBinary(), kUtcFlag | ticks2024);
  EXPECT_EQ(utc.ToBinary(), 5250082658427387904);
  EXPECT_EQ(DateTime(2024, 1, 1).ToBinary(), ticks2024);

  // Local: stored as UTC ticks (one hour earlier at UTC+1) with bit 63 set.
  const DateTime local(2024, 1, 1, 0, 0, 0, DateTimeKind::Local);
  // The conversion takes the offset from the current clock, so the value depends on the zone at
  // the moment of encoding.
  const int64_t localBinary = local.ToBinary();
  EXPECT_EQ(localBinary, int64_t(kLocalFlag | uint64_t(ticks2024 - hour)));
  // Bit 63 is the sign bit, so an encoded local time shows up as a negative number.
  EXPECT_EQ(localBinary, -8584975432854775808);
  EXPECT_LT(localBinary, 0);

  // This round trip relies on the offset still being the one used for encoding, so it has to come
  // before the zone changes below.
  for (const DateTime& t : {utc, local, DateTime(2024, 1, 1)}) {
    const DateTime back = DateTime::FromBinary(t.ToBinary());
    EXPECT_EQ(back.ticks, t.ticks);
    EXPECT_EQ(back.kind, t.kind);
  }

  // A local time read in another zone keeps its instant, not its wall time.
  clock_.SetUtcOffsetMinutes(120);
  // The stored instant is 23:00 UTC on 31 December, which at two hours ahead reads as 01:00 on 1
  // January, one hour later than first written.
  EXPECT_EQ(DateTime::FromBinary(localBinary).ticks, ticks2024 + hour);

  // Just after year 1 in a zone east of UTC the UTC ticks fall before year 1 and wrap.
  clock_.SetUtcOffsetMinutes(60);
  // 00:30 less one hour is 30 minutes before the first tick, or -18,000,000,000, and decoding has
  // to restore the original value from that.
  const DateTime early(1, 1, 1, 0, 30, 0, DateTimeKind::Local);
  EXPECT_EQ(DateTime::FromBinary(early.ToBinary()).ticks, early.ticks);

  // Decimal text as stored in the preference store round-trips through the same value.
  EXPECT_EQ(DateTime::FromBinary(std::stoll(std::to_string(localBinary))).ticks, ticks2024);
}

TEST_F(DateTimeTest, UtcAndLocalConversionsUseTheClockZone) {
  // The virtual clock's offset is fixed at one hour, with no summer time, so noon in July is 11:00
  // UTC.
  const DateTime local(2024, 7, 1, 12, 0, 0, DateTimeKind::Local);
  const DateTime utc = local.ToUniversalTime();
  EXPECT_EQ(utc.kind, DateTimeKind::Utc);
  EXPECT_EQ(utc.Hour(), 11);
  EXPECT_EQ(utc.ToLocalTime().ticks, local.ticks);
}

}  // namespace
}  // namespace engine
