// Calendar arithmetic of the reader: validity is checked, never normalised.
#pragma once

#include <cstdint>

#include "check/date_value.h"
#include "platform/platform.h"

// A day of the Gregorian calendar.
struct CivilDate {
  std::int32_t year = 0, month = 0, day = 0;
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

bool YearIsLeap(std::int32_t year);
// The whole days of the date; fails outside 1 to 9999 or on a day that the
// month does not have.
bool MakeDateValue(std::int32_t year, std::int32_t month, std::int32_t day, DateValue& date);
// The day of the value's whole part, the time of day left out on either side
// of day 0: CivilDateOf(-1.25) is 29 December 1899. Fails outside 1 January
// 0001 to 31 December 9999.
bool CivilDateOf(DateValue value, CivilDate& date);
// The fraction of a day; fails beyond 23:59:59.999.
bool MakeTimeValue(std::int32_t hour, std::int32_t minute, std::int32_t second,
                   std::int32_t millisecond, DateValue& time);
// The year of the current local date, asked of system anew on every call.
std::uint16_t ThisYear(platform::Platform& system);
