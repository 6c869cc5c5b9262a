// The calendars that Windows defines, by their iCalendarType numbers.
#pragma once

#include <cstdint>
#include <string_view>

namespace dfcheck {

// The Windows calendar's name: 1 "Gregorian", 5 "Korean Tangun Era";
// "unknown" for a number that names no calendar.
std::string_view CalendarName(std::int32_t calendarType);

}  // namespace dfcheck
