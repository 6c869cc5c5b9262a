/*
 * Fills the era table in two enumerations of one calendar, names first and year offsets second.
 * Before each pass its field is reset to a value that marks the entry as free, and each arriving
 * value takes the first free entry. Both passes thus fill from the front, which sets offsets
 * beside names by position alone.
 */
#include "settings/era_table.h"

#include <algorithm>

#include "settings/calendars.h"
#include "settings/locale_items.h"

namespace {

constexpr std::int32_t kNoOffset = -1;

// Each value goes to the first entry still free, until none is: then the
// enumeration ends.
template <typename IsFree, typename Take>
void EnumerateIntoFreeEntries(platform::Platform& system, TEraTable& table,
                              platform::LocaleId locale, std::int32_t calendar,
                              std::uint32_t calType, IsFree isFree, Take take) {
  // The result is not looked at: if the enumeration fails, the entries it did not reach keep their
  // free mark.
  system.EnumCalendarInfoA(
      [&](const char* value) {
        const auto entry = std::find_if(table.begin(), table.end(), isFree);
        if (entry == table.end()) return false;
        take(*entry, value);
        return true;
      },
      locale, static_cast<std::uint32_t>(calendar), calType);
}

}  // namespace

void LoadEraTable(platform::Platform& system, TEraTable& table) {
  const platform::LocaleId locale = system.GetThreadLocale();
  const std::int32_t calendar =
      LocaleNumber(system, locale, locale_item::kOptionalCalendar, kCalendarGregorian);
  // This test comes before the resets, so a calendar without eras leaves the table untouched.
  if (!IsEraCalendar(calendar)) return;

  for (TEraEntry& entry : table) entry.Name.clear();
  EnumerateIntoFreeEntries(
      system, table, locale, calendar, kCalEraString,
      [](const TEraEntry& entry) { return entry.Name.empty(); },
      [](TEraEntry& entry, const char* name) { entry.Name = name; });

  for (TEraEntry& entry : table) entry.YearOffset = kNoOffset;
  // An offset that cannot be read is stored as 0, not -1. The entry then counts as taken, and the
  // next offset moves on to the next entry.
  EnumerateIntoFreeEntries(
      system, table, locale, calendar, kCalYearOffsetRange,
      [](const TEraEntry& entry) { return entry.YearOffset == kNoOffset; },
      [](TEraEntry& entry, const char* offset) { entry.YearOffset = IntOrDefault(offset, 0); });
}
