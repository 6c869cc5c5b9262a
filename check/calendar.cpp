#include "check/calendar.h"

#include <array>

#include "platform/platform.h"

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

constexpr std::int32_t kDaysFrom0001To1899_12_30 = 693594;
constexpr double kMillisecondsPerDay = 86'400'000.0;

}  // namespace

bool YearIsLeap(std::int32_t year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

bool MakeDateValue(std::int32_t year, std::int32_t month, std::int32_t day, DateValue& date) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
  const int leap = YearIsLeap(year) ? 1 : 0;
  if (day < 1 || day > kMonthLengths[leap][month - 1]) return false;
  const std::int32_t dayOfYear = kDaysBeforeMonth[leap][month - 1] + day;  // [1, 366]
  const std::int32_t y = year - 1;
  date = y * 365 + y / 4 - y / 100 + y / 400 + dayOfYear - kDaysFrom0001To1899_12_30;
  return true;
}

bool MakeTimeValue(std::int32_t hour, std::int32_t minute, std::int32_t second,
                   std::int32_t millisecond, DateValue& time) {
  if (hour > 23 || minute > 59 || second > 59 || millisecond > 999) return false;
  const std::int32_t milliseconds = hour * 3'600'000 + minute * 60'000 + second * 1'000 + millisecond;
  time = milliseconds / kMillisecondsPerDay;  // one division, in floating point
  return true;
}

std::uint16_t ThisYear() { return platform::Current().LocalYear(); }
