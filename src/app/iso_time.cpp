/*
 * Turns a date, with an optional time and zone, into a system clock time, or into nothing if the
 * text does not fit. ParseIsoTime moves a position along the text as optional parts are found,
 * checks the ranges, then reads the zone. With a zone it counts the seconds by its own calendar
 * arithmetic; without one it leaves the conversion to mktime and the local zone.
 */
#include "app/iso_time.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <string>

namespace App {

namespace {

bool Digits(std::string_view s, size_t at, size_t n, int& out) {
  // Callers may pass a position past the end; this test makes that a plain failure.
  if (at + n > s.size()) return false;
  out = 0;
  for (size_t i = at; i < at + n; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long DaysFromCivil(int y, int m, int d) {
  // The year is taken to start in March, which puts the leap day last: January and February belong
  // to the year before.
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  // Days before the month, counted from March: April gives (153 * 1 + 2) / 5 = 31.
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Each 400-year era has 146097 days. For 1970-01-01 the era is 4 and doe is 135080, so 584388 +
  // 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must already be 1 to 12, as it indexes the table.
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

}  // namespace

std::optional<std::chrono::system_clock::time_point> ParseIsoTime(std::string_view s) {
  int year, month, day, hour = 0, minute = 0, second = 0;
  if (!Digits(s, 0, 4, year) || s.size() < 10 || s[4] != '-' || !Digits(s, 5, 2, month) || s[7] != '-' ||
      !Digits(s, 8, 2, day))
    return std::nullopt;
  size_t at = 10;
  double fraction = 0;
  if (at < s.size() && (s[at] == 'T' || s[at] == ' ')) {
    // Hours and minutes come as a pair; seconds, and a fraction after them, are optional.
    if (!Digits(s, at + 1, 2, hour) || s.size() < at + 6 || s[at + 3] != ':' || !Digits(s, at + 4, 2, minute))
      return std::nullopt;
    at += 6;
    if (at < s.size() && s[at] == ':') {
      if (!Digits(s, at + 1, 2, second)) return std::nullopt;
      at += 3;
      if (at < s.size() && (s[at] == '.' || s[at] == ',')) {
        size_t end = at + 1;
        while (end < s.size() && std::isdigit(static_cast<unsigned char>(s[end]))) ++end;
        if (end == at + 1) return std::nullopt;
        // Nanoseconds are all the clock keeps; more digits (hundreds of
        // zeros first) would underflow the conversion, which throws.
        const size_t digits = std::min<size_t>(end - at - 1, 9);
        fraction = std::stod("0." + std::string(s.substr(at + 1, digits)));
        // Moves past all the digits, including those beyond the ninth that were not used.
        at = end;
      }
    }
  }
  // The month is tested before DaysInMonth is called with it. Second 60 is let through for leap
  // seconds and runs over into the next minute.
  if (year < kMinIsoYear || year > kMaxIsoYear || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 60)
    return std::nullopt;

  // Empty means local time, which is not the same as an offset of 0, meaning UTC.
  std::optional<long> offsetSeconds;
  if (at < s.size()) {
    if (s[at] == 'Z' && at + 1 == s.size()) {
      offsetSeconds = 0;
    } else if ((s[at] == '+' || s[at] == '-') && s.size() == at + 6 && s[at + 3] == ':') {
      int oh, om;
      if (!Digits(s, at + 1, 2, oh) || !Digits(s, at + 4, 2, om)) return std::nullopt;
      if (om > 59 || oh * 60 + om > kMaxOffsetMinutes) return std::nullopt;
      offsetSeconds = (s[at] == '-' ? -1 : 1) * (oh * 3600L + om * 60L);
    } else {
      return std::nullopt;
    }
  }

  long long epoch;
  if (offsetSeconds) {
    // The offset is subtracted to get to UTC: 12:00+02:00 is 10:00 UTC.
    epoch = DaysFromCivil(year, month, day) * 86400LL + hour * 3600LL + minute * 60LL + second - *offsetSeconds;
  } else {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;  // the local zone decides
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    epoch = static_cast<long long>(t);
  }
  const auto whole = std::chrono::system_clock::from_time_t(static_cast<std::time_t>(epoch));
  // The fraction is added here because time_t carries whole seconds.
  return whole + std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(fraction));
}

}  // namespace App
