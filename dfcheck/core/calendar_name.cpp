/*
 * Names a calendar by using its number as the index into a fixed table.
 */
#include "dfcheck/core/calendar_name.h"

#include <iterator>

namespace dfcheck {

std::string_view CalendarName(std::int32_t calendarType) {
  // CAL_GREGORIAN (1) to CAL_UMALQURA (23); 13 names no calendar.
  static constexpr std::string_view kNames[] = {
      "",
      "Gregorian",
      "Gregorian, US English",
      "Japanese Emperor Era",
      "Taiwan",
      "Korean Tangun Era",
      "Hijri",
      "Thai Buddhist",
      "Hebrew",
      "Gregorian, Middle East French",
      "Gregorian, Arabic",
      "Gregorian, transliterated English",
      "Gregorian, transliterated French",
      "",
      "Japanese lunisolar",
      "Chinese lunisolar",
      "Saka",
      "Lunar ETO Chinese",
      "Lunar ETO Korean",
      "Lunar ETO Rokuyou",
      "Korean lunisolar",
      "Taiwan lunisolar",
      "Persian",
      "Umm al-Qura",
  };
  constexpr auto kCount = static_cast<std::int32_t>(std::size(kNames));
  // The range is tested first, since the last test indexes the table: -1 and 24 stop before it,
  // while 13 reaches it and finds an empty name. The count is cast to a signed type so that
  // negative numbers compare as such.
  if (calendarType <= 0 || calendarType >= kCount || kNames[calendarType].empty()) return "unknown";
  return kNames[calendarType];
}

}  // namespace dfcheck
