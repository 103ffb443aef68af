#pragma once
// Calendar date-times as 100-ns ticks since 0001-01-01 00:00:00 (proleptic Gregorian), with a
// kind (unspecified, UTC or local), plus the span between two of them.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

/// A signed duration in 100-ns ticks.
struct TimeSpan {
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  int64_t ticks = 0;

  /// A span of `seconds`, rounded to the nearest tick.
  static TimeSpan FromSeconds(double seconds);
  /// A span of `days`, rounded to the nearest tick.
  static TimeSpan FromDays(double days);

  double TotalDays() const { return double(ticks) / kTicksPerDay; }
  double TotalHours() const { return double(ticks) / kTicksPerHour; }
  double TotalMinutes() const { return double(ticks) / kTicksPerMinute; }
  double TotalSeconds() const { return double(ticks) / kTicksPerSecond; }
  double TotalMilliseconds() const { return double(ticks) / kTicksPerMillisecond; }
  /// Whole days; the components below carry the sign of the span.
  int Days() const { return int(ticks / kTicksPerDay); }
  int Hours() const { return int(ticks / kTicksPerHour % 24); }
  int Minutes() const { return int(ticks / kTicksPerMinute % 60); }
  int Seconds() const { return int(ticks / kTicksPerSecond % 60); }
  int Milliseconds() const { return int(ticks / kTicksPerMillisecond % 1000); }

  TimeSpan operator+(TimeSpan o) const { return {ticks + o.ticks}; }
  TimeSpan operator-(TimeSpan o) const { return {ticks - o.ticks}; }
  TimeSpan operator-() const { return {-ticks}; }
  auto operator<=>(const TimeSpan&) const = default;
};

/// A point on the calendar. Comparisons and differences use the ticks only, not the kind.
struct DateTime {
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  DateTime() = default;
  /// The time `ticks` after 0001-01-01, clamped to the calendar's range.
  DateTime(int64_t ticks, DateTimeKind kind);
  /// Midnight of a date. Out-of-range fields are clamped into range and logged.
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  /// A date and time of day. Out-of-range fields are clamped into range and logged.
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(int64_t(0), DateTimeKind::Unspecified); }
  static DateTime MaxValue() { return DateTime(kMaxTicks, DateTimeKind::Unspecified); }

  static bool IsLeapYear(int year);
  /// Days of `month` (1-12) in `year`; 0 for a month out of range.
  static int DaysInMonth(int year, int month);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return int(ticks / TimeSpan::kTicksPerHour % 24); }
  int Minute() const { return int(ticks / TimeSpan::kTicksPerMinute % 60); }
  int Second() const { return int(ticks / TimeSpan::kTicksPerSecond % 60); }
  int Millisecond() const { return int(ticks / TimeSpan::kTicksPerMillisecond % 1000); }
  /// 0 = Sunday ... 6 = Saturday.
  int DayOfWeek() const { return int((ticks / TimeSpan::kTicksPerDay + 1) % 7); }
  /// 1 for January 1st.
  int DayOfYear() const;
  /// Midnight of the same day, same kind.
  DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::kTicksPerDay, kind); }
  /// The time elapsed since midnight.
  TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }

  /// These add a (possibly negative) amount, clamped to the calendar's range.
  DateTime AddTicks(int64_t delta) const;
  DateTime Add(TimeSpan span) const { return AddTicks(span.ticks); }
  DateTime AddMilliseconds(double ms) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddHours(double hours) const;
  DateTime AddDays(double days) const;
  /// Same day of a later or earlier month; the day is cut to the month's length.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  /// Seconds from `earlier` to this time (negative when this is before it).
  double SecondsSince(const DateTime& earlier) const { return (*this - earlier).TotalSeconds(); }
  TimeSpan operator-(const DateTime& o) const { return {ticks - o.ticks}; }
  DateTime operator+(TimeSpan s) const { return AddTicks(s.ticks); }
  DateTime operator-(TimeSpan s) const { return AddTicks(-s.ticks); }
  bool operator==(const DateTime& o) const { return ticks == o.ticks; }
  std::strong_ordering operator<=>(const DateTime& o) const { return ticks <=> o.ticks; }

  /// The same instant in UTC (a Local time is converted with the current clock's zone).
  DateTime ToUniversalTime() const;
  /// The same instant in local time (a Utc time is converted with the current clock's zone).
  DateTime ToLocalTime() const;

  /// "YYYY-MM-DDTHH:MM:SS".
  std::string ToIso() const;
  /// Reads "YYYY-MM-DD", "YYYY-MM-DDTHH:MM:SS" with an optional fraction and an optional "Z" or
  /// "+HH:MM" offset. Without an offset the fields are taken as they stand in `kind`. With one, the
  /// instant is converted to UTC for Utc, to the current clock's local time for Local, and the
  /// written wall time is kept for Unspecified. Nullopt when the text is not such a time.
  static std::optional<DateTime> ParseIso(std::string_view text,
                                          DateTimeKind kind = DateTimeKind::Unspecified);

  /// The 64-bit storage encoding: ticks with the kind in the top two bits (Utc: bit 62 set; Local:
  /// the UTC ticks with bit 63 set).
  int64_t ToBinary() const;
  /// Decodes ToBinary's value; a Local value comes back in the current clock's local time.
  static DateTime FromBinary(int64_t data);
};

}  // namespace engine
