/*
 * Turns civil dates and times of day into day numbers, and day numbers back into dates.
 * MakeDateValue() counts days with leap-year terms, CivilDateOf() undoes that by splitting the
 * count into blocks of 400, 100, 4 and 1 years, and both share the month table, its row chosen by
 * YearIsLeap(). A call that fails leaves its output argument unwritten.
 */
#include "check/calendar.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::int32_t kMonthLengths[2][12] = {
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};

// Days before the first of each month, by the same two rows.
constexpr auto kDaysBeforeMonth = [] {
  std::array<std::array<std::int32_t, 12>, 2> days{};
  for (int leap = 0; leap < 2; ++leap)
    for (int m = 1; m < 12; ++m) days[leap][m] = days[leap][m - 1] + kMonthLengths[leap][m - 1];
  return days;
}();

// 1 January 0001 counts as 1 here, so its value is 1 - 693594 = -693593, kFirstDay.
constexpr std::int32_t kDaysFrom0001To1899_12_30 = 693594;
constexpr std::int32_t kDaysIn400Years = 146097;
constexpr std::int32_t kDaysIn100Years = 36524;  // the fourth, ending in a leap year, has one more
constexpr std::int32_t kDaysIn4Years = 1461;     // one fewer at a century's end but the fourth
constexpr DateValue kFirstDay = -693593;         // 1 January 0001
constexpr DateValue kLastDay = 2958465;          // 31 December 9999
constexpr double kMillisecondsPerDay = 86'400'000.0;

}  // namespace

bool YearIsLeap(std::int32_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

bool MakeDateValue(std::int32_t year, std::int32_t month, std::int32_t day, DateValue& date) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
  const int leap = YearIsLeap(year) ? 1 : 0;
  if (day < 1 || day > kMonthLengths[leap][month - 1]) return false;
  const std::int32_t dayOfYear = kDaysBeforeMonth[leap][month - 1] + day;  // [1, 366]
  const std::int32_t y = year - 1;
  // For 1 January 2017, y is 2016: 735840 + 504 - 20 + 5 + 1 - 693594 = 42736.
  date = y * 365 + y / 4 - y / 100 + y / 400 + dayOfYear - kDaysFrom0001To1899_12_30;
  return true;
}

bool CivilDateOf(DateValue value, CivilDate& date) {
  // Tested before the cast, which is undefined for a double that the integer cannot hold. The open
  // bounds let in the times of the last day, such as 2958465.75.
  if (!(value > kFirstDay - 1 && value < kLastDay + 1)) return false;  // NaN fails too
  // Whole days since 1 January 0001, the cast cutting toward day 0.
  const std::int32_t days = static_cast<std::int32_t>(value) + kDaysFrom0001To1899_12_30 - 1;
  const std::int32_t inCycle = days % kDaysIn400Years;                    // [0, 146096]
  // The last day of a cycle gives 146096 / 36524 = 4, yet belongs to the fourth century, index 3.
  const std::int32_t centuries = std::min(inCycle / kDaysIn100Years, 3);  // [0, 3]
  const std::int32_t inCentury = inCycle - centuries * kDaysIn100Years;   // [0, 36524]
  const std::int32_t inFourYears = inCentury % kDaysIn4Years;             // [0, 1460]
  // Likewise 1460 / 365 = 4 on 31 December of a leap year, which is day 365 of year index 3.
  const std::int32_t years = std::min(inFourYears / 365, 3);              // [0, 3]
  const std::int32_t dayOfYear = inFourYears - years * 365;               // [0, 365]
  date.year =
      days / kDaysIn400Years * 400 + centuries * 100 + inCentury / kDaysIn4Years * 4 + years + 1;
  const auto& before = kDaysBeforeMonth[YearIsLeap(date.year) ? 1 : 0];
  // The search down stops at January at the latest, whose entry is 0.
  date.month = 12;
  while (before[date.month - 1] > dayOfYear) --date.month;
  date.day = dayOfYear - before[date.month - 1] + 1;
  return true;
}

bool MakeTimeValue(std::int32_t hour, std::int32_t minute, std::int32_t second,
                   std::int32_t millisecond, DateValue& time) {
  // Only the upper limits are tested, so callers must not pass a negative part.
  if (hour > 23 || minute > 59 || second > 59 || millisecond > 999) return false;
  const std::int32_t milliseconds =
      hour * 3'600'000 + minute * 60'000 + second * 1'000 + millisecond;
  time = milliseconds / kMillisecondsPerDay;  // one division, in floating point
  return true;
}

std::uint16_t ThisYear(platform::Platform& system) { return system.LocalYear(); }
