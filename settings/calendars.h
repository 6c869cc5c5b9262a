// Windows calendar identifiers and calendar information types.
#pragma once

#include <cstdint>

inline constexpr std::int32_t kCalendarGregorian = 1;  // CAL_GREGORIAN
inline constexpr std::int32_t kCalendarJapan = 3;      // CAL_JAPAN
inline constexpr std::int32_t kCalendarTaiwan = 4;     // CAL_TAIWAN
inline constexpr std::int32_t kCalendarKorea = 5;      // CAL_KOREA

inline constexpr std::uint32_t kCalYearOffsetRange = 3;  // CAL_IYEAROFFSETRANGE
inline constexpr std::uint32_t kCalEraString = 4;        // CAL_SERASTRING

// The calendars that count years in eras.
constexpr bool IsEraCalendar(std::int32_t calendar) {
  return calendar == kCalendarJapan || calendar == kCalendarTaiwan || calendar == kCalendarKorea;
}
