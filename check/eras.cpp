#include "check/eras.h"

#include "check/calendar.h"
#include "check/text_scan.h"

std::int32_t EraOffsetForName(const TRegionalRecords& records, std::string_view name) {
  for (const TEraEntry& era : records.RegionalSettings.EraTable) {
    if (era.Name.empty()) break;
    if (FindAtCharBoundary(records, era.Name, name)) return era.YearOffset;
  }
  return 0;
}

std::int32_t YearFromEra(platform::Platform& system, const TRegionalRecords& records,
                         std::int32_t year, std::int32_t offset) {
  std::int64_t result = year;  // wide: an offset near the 32-bit limit must not wrap
  if (records.SystemLocale.PrimaryLanguage == language::kKorean) {
    if (year <= 99) result += 100 * ((std::int64_t{ThisYear(system)} + offset) / 100);
    result -= offset;
  } else {
    result += std::int64_t{offset} - 1;
  }
  // Out of the calendar's range is out of range, however far: 0 never reads.
  return (result < 1 || result > 9999) ? 0 : static_cast<std::int32_t>(result);
}
