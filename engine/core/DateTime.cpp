/*
 * Converts between tick counts, calendar fields, ISO text and a 64-bit storage form. Fields become
 * ticks through TicksOf and DaysFromCivil, and ticks become fields again through CivilOf and
 * CivilFromDays, so both directions share one day count shifted by kDaysTo1970. Arithmetic
 * saturates at the ends of the calendar, and the constructors clamp and log, while ParseIso
 * rejects bad text with nullopt. Conversions between local time and UTC ask Clock::Current() for
 * the offset at the moment of the call, so their results depend on the clock in force.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int64_t kTicksPerDay = TimeSpan::kTicksPerDay;
constexpr int64_t kDaysTo1970 = 719'162;  // days from 0001-01-01 to 1970-01-01
// The encoding's top two bits; bit 63 marks local time, bit 62 UTC.
constexpr uint64_t kLocalMask = 0x8000'0000'0000'0000ULL;
constexpr uint64_t kUtcFlag = 0x4000'0000'0000'0000ULL;
constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000LL;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // January and February count as the end of the previous year, so a leap day is the last day of
  // its year and shifts no later month.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // With March as month 0, (153 * m + 2) / 5 gives the days before each month: 0 for March, 31 for
  // April, 61 for May.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Civil {
  int year, month, day;
};

Civil CivilFromDays(int64_t z) {
  z += 719468;
  // Division truncates toward zero, so negative days are shifted first to get the floor; doe then
  // stays within 0 to 146096.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing by 365. For doe 1460, a February 29, 1459 / 365 gives
  // year 3; a plain 1460 / 365 would give 4.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = int(doy - (153 * mp + 2) / 5 + 1);
  const int m = int(mp < 10 ? mp + 3 : mp - 9);
  return {int(yoe + era * 400 + (m <= 2)), m, d};
}

// Needs ticks of zero or more: the division would round a negative count up to the wrong day.
Civil CivilOf(int64_t ticks) { return CivilFromDays(ticks / kTicksPerDay - kDaysTo1970); }

int64_t ClampTicks(int64_t t) { return std::clamp<int64_t>(t, 0, DateTime::kMaxTicks); }

// Rounds a tick count given as a double, saturating far outside the calendar's range.
int64_t RoundTicks(double t) {
  // NaN must be caught before the range tests, since it compares false with both bounds and would
  // reach llround.
  if (std::isnan(t)) return 0;
  // 4e18 fits in int64_t yet exceeds kMaxTicks, so adding it to a DateTime still saturates at the
  // end of the calendar.
  if (t > 4e18) return int64_t(4e18);
  if (t < -4e18) return int64_t(-4e18);
  return std::llround(t);
}

int64_t TicksOf(int year, int month, int day, int hour, int minute, int second, int ms) {
  const bool valid = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                     day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour <= 23 &&
                     minute >= 0 && minute <= 59 && second >= 0 && second <= 59 && ms >= 0 &&
                     ms <= 999;
  if (!valid) {
    char buf[120];
    std::snprintf(buf, sizeof buf, "[DateTime] Invalid date-time %d-%d-%d %d:%d:%d.%d, clamped",
                  year, month, day, hour, minute, second, ms);
    Log::Error(buf);
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Year and month must be clamped first: the day limit depends on both, and a month out of
    // range would give a limit of 0. February 30, 2023 becomes February 28.
    day = std::clamp(day, 1, DateTime::DaysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);
    ms = std::clamp(ms, 0, 999);
  }
  const int64_t days = DaysFromCivil(year, month, day) + kDaysTo1970;
  return days * kTicksPerDay + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
         second * TimeSpan::kTicksPerSecond + int64_t(ms) * TimeSpan::kTicksPerMillisecond;
}

// A small cursor over ISO text.
struct Reader {
  std::string_view s;
  size_t i = 0;
  bool Done() const { return i >= s.size(); }
  bool Peek(char c) const { return i < s.size() && s[i] == c; }
  bool Eat(char c) {
    if (!Peek(c)) return false;
    ++i;
    return true;
  }
  // Exactly `n` digits.
  bool Digits(int n, int& out) {
    // On failure the position stays put, but `out` may already hold a partial number, so callers
    // must not use it.
    if (i + n > s.size()) return false;
    out = 0;
    for (int k = 0; k < n; ++k) {
      const char c = s[i + k];
      if (c < '0' || c > '9') return false;
      out = out * 10 + (c - '0');
    }
    i += n;
    return true;
  }
};

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return {RoundTicks(seconds * kTicksPerSecond)}; }
TimeSpan TimeSpan::FromDays(double days) { return {RoundTicks(days * double(kTicksPerDay))}; }

// The initializer stores the clamped count; comparing it with the parameter shows whether anything
// was cut.
DateTime::DateTime(int64_t t, DateTimeKind k) : ticks(ClampTicks(t)), kind(k) {
  if (t != ticks) Log::Error("[DateTime] Ticks out of range: " + std::to_string(t));
}

DateTime::DateTime(int year, int month, int day, DateTimeKind k)
    : ticks(TicksOf(year, month, day, 0, 0, 0, 0)), kind(k) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind k)
    : ticks(TicksOf(year, month, day, hour, minute, second, 0)), kind(k) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int ms,
                   DateTimeKind k)
    : ticks(TicksOf(year, month, day, hour, minute, second, ms)), kind(k) {}

bool DateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DateTime::Year() const { return CivilOf(ticks).year; }
int DateTime::Month() const { return CivilOf(ticks).month; }
int DateTime::Day() const { return CivilOf(ticks).day; }

int DateTime::DayOfYear() const {
  const int year = Year();
  const int64_t jan1 = DaysFromCivil(year, 1, 1) + kDaysTo1970;
  return int(ticks / kTicksPerDay - jan1) + 1;
}

DateTime DateTime::AddTicks(int64_t delta) const {
  // Saturate instead of overflowing: both operands are far below the int64 range.
  const int64_t d = std::clamp<int64_t>(delta, -kMaxTicks - 1, kMaxTicks + 1);
  // Clamping here, before the constructor sees the value, makes saturation silent instead of
  // logging an error.
  return {ClampTicks(ticks + d), kind};
}

DateTime DateTime::AddMilliseconds(double ms) const {
  return AddTicks(RoundTicks(ms * TimeSpan::kTicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double s) const {
  return AddTicks(RoundTicks(s * TimeSpan::kTicksPerSecond));
}
DateTime DateTime::AddMinutes(double m) const {
  return AddTicks(RoundTicks(m * double(TimeSpan::kTicksPerMinute)));
}
DateTime DateTime::AddHours(double h) const {
  return AddTicks(RoundTicks(h * double(TimeSpan::kTicksPerHour)));
}
DateTime DateTime::AddDays(double d) const { return AddTicks(RoundTicks(d * double(kTicksPerDay))); }

DateTime DateTime::AddMonths(int months) const {
  const Civil c = CivilOf(ticks);
  // Months are counted from zero in one number, so carries across years need no special case.
  // January 31, 2024 plus one month gives 24289, which splits into 2024 and month 2, and the day
  // is cut to 29.
  int64_t index = int64_t(c.year) * 12 + (c.month - 1) + months;
  // The bounds are January of year 1 and December of 9999; beyond them the month is clamped while
  // day and time of day are kept.
  index = std::clamp<int64_t>(index, 12, 9999 * 12 + 11);
  const int year = int(index / 12), month = int(index % 12) + 1;
  const int day = std::min(c.day, DaysInMonth(year, month));
  const int64_t days = DaysFromCivil(year, month, day) + kDaysTo1970;
  return {days * kTicksPerDay + ticks % kTicksPerDay, kind};
}

DateTime DateTime::ToUniversalTime() const {
  // Unspecified falls through and is read as local time, whereas ToLocalTime reads it as UTC.
  if (kind == DateTimeKind::Utc) return *this;
  const int offset = Clock::Current().UtcOffsetMinutesAtLocal(ticks);
  return {ClampTicks(ticks - offset * TimeSpan::kTicksPerMinute), DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const {
  if (kind == DateTimeKind::Local) return *this;
  const int offset = Clock::Current().UtcOffsetMinutesAtUtc(ticks);
  return {ClampTicks(ticks + offset * TimeSpan::kTicksPerMinute), DateTimeKind::Local};
}

std::string DateTime::ToIso() const {
  const Civil c = CivilOf(ticks);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, Hour(),
                Minute(), Second());
  return buf;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text, DateTimeKind kind) {
  Reader r{text};
  int y, mo, d, h = 0, mi = 0, s = 0;
  if (!r.Digits(4, y) || !r.Eat('-') || !r.Digits(2, mo) || !r.Eat('-') || !r.Digits(2, d))
    return std::nullopt;
  int64_t fraction = 0;  // in ticks
  bool hasOffset = false;
  int offsetMinutes = 0;
  if (!r.Done()) {
    if (!r.Eat('T') && !r.Eat(' ')) return std::nullopt;
    if (!r.Digits(2, h) || !r.Eat(':') || !r.Digits(2, mi) || !r.Eat(':') || !r.Digits(2, s))
      return std::nullopt;
    if (r.Eat('.') || r.Eat(',')) {
      // Up to seven digits are ticks; further digits are below a tick and dropped.
      int count = 0;
      int64_t scale = TimeSpan::kTicksPerSecond;
      while (!r.Done() && text[r.i] >= '0' && text[r.i] <= '9') {
        if (count < 7) {
          // The first digit is worth 1,000,000 ticks and the seventh is worth 1, so ".5" adds
          // 5,000,000.
          scale /= 10;
          fraction += (text[r.i] - '0') * scale;
        }
        ++count;
        ++r.i;
      }
      if (count == 0) return std::nullopt;
    }
    if (r.Eat('Z') || r.Eat('z')) {
      hasOffset = true;
    } else if (r.Peek('+') || r.Peek('-')) {
      const int sign = text[r.i++] == '-' ? -1 : 1;
      int oh, om = 0;
      if (!r.Digits(2, oh)) return std::nullopt;
      if (!r.Done()) {
        // The colon is optional and minutes may be absent: "+02", "+0230" and "+02:30" all pass,
        // but "+02:" fails.
        r.Eat(':');
        if (!r.Digits(2, om)) return std::nullopt;
      }
      if (oh > 14 || om > 59) return std::nullopt;
      hasOffset = true;
      offsetMinutes = sign * (oh * 60 + om);
    }
  }
  if (!r.Done()) return std::nullopt;
  // Checking here keeps TicksOf from clamping and logging bad text; a leap second written as 60 is
  // rejected too.
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
    return std::nullopt;
  const int64_t wall = TicksOf(y, mo, d, h, mi, s, 0) + fraction;
  if (!hasOffset || kind == DateTimeKind::Unspecified) return DateTime(wall, kind);
  // The written time is ahead of UTC by the offset, so 12:00+02:00 becomes 10:00 UTC.
  const int64_t utc = wall - offsetMinutes * TimeSpan::kTicksPerMinute;
  // The constructor would clamp an instant outside the calendar, so it is refused first.
  if (utc < 0 || utc > kMaxTicks) return std::nullopt;
  const DateTime inUtc(utc, DateTimeKind::Utc);
  return kind == DateTimeKind::Utc ? inUtc : inUtc.ToLocalTime();
}

int64_t DateTime::ToBinary() const {
  switch (kind) {
    case DateTimeKind::Utc: return int64_t(uint64_t(ticks) | kUtcFlag);
    case DateTimeKind::Unspecified: return ticks;
    case DateTimeKind::Local: break;
  }
  int64_t utc = ticks - Clock::Current().UtcOffsetMinutesAtLocal(ticks) * TimeSpan::kTicksPerMinute;
  // A time close to year 1 can fall before it in UTC; it wraps below the ceiling and back.
  if (utc < 0) utc += kTicksCeiling;
  return int64_t(uint64_t(utc) | kLocalMask);
}

DateTime DateTime::FromBinary(int64_t data) {
  const uint64_t bits = uint64_t(data);
  int64_t t = int64_t(bits & kTicksMask);
  // Tested before the UTC flag, so the local bit wins if both are set.
  if (bits & kLocalMask) {
    // Values in the last day below the ceiling are wrapped negatives from ToBinary; no valid tick
    // count reaches that high.
    if (t > kTicksCeiling - kTicksPerDay) t -= kTicksCeiling;
    t += Clock::Current().UtcOffsetMinutesAtUtc(ClampTicks(t)) * TimeSpan::kTicksPerMinute;
    // If the current offset leaves the time before year 1, it moves forward one day and keeps its
    // time of day: one hour before the start becomes 23:00 on the first day.
    if (t < 0) t += kTicksPerDay;
    return DateTime(t, DateTimeKind::Local);
  }
  return DateTime(t, (bits & kUtcFlag) ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

}  // namespace engine
