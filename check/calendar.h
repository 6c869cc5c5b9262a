// Calendar arithmetic of the reader: validity is checked, never normalised.
#pragma once

#include <cstdint>

#include "check/date_value.h"

bool YearIsLeap(std::int32_t year);
// The whole days of the date; fails outside 1 to 9999 or on a day that the
// month does not have.
bool MakeDateValue(std::int32_t year, std::int32_t month, std::int32_t day, DateValue& date);
// The fraction of a day; fails beyond 23:59:59.999.
bool MakeTimeValue(std::int32_t hour, std::int32_t minute, std::int32_t second,
                   std::int32_t millisecond, DateValue& time);
// The year of the current local date, asked anew on every call.
std::uint16_t ThisYear();
