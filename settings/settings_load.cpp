#include "settings/settings_load.h"

#include <string>

#include "settings/date_pattern_rewrite.h"
#include "settings/era_table.h"
#include "settings/locale_facts.h"
#include "settings/locale_items.h"

// Only the settings that the reader uses are loaded: month and day names,
// currency and the long patterns would cost calls on every reload and
// change nothing.

namespace {

// An hour part "h" or "hh", then ":mm", with the mark before or after it on
// a 12-hour clock.
std::string ShortTimePattern(platform::Platform& system, platform::LocaleId locale) {
  const bool leadingZero = LocaleNumber(system, locale, locale_item::kHourLeadingZero, 0) != 0;
  std::string pattern = leadingZero ? "hh:mm" : "h:mm";
  const bool twelveHourClock = LocaleNumber(system, locale, locale_item::kClock, 0) == 0;
  if (!twelveHourClock) return pattern;
  const bool markFirst = LocaleNumber(system, locale, locale_item::kMarkPosition, 0) != 0;
  return markFirst ? "AMPM " + pattern : pattern + " AMPM";
}

// The load itself, over the records it is given.
void LoadOver(platform::Platform& system, std::uint32_t platformId, TRegionalRecords& records) {
  records.PlatformId = platformId;
  // The rest of the load consults the language and the lead bytes.
  LoadLocaleFacts(system, platformId, records);
  if (records.SystemLocale.DbcsEnabled) LoadEraTable(system, records.RegionalSettings.EraTable);

  const platform::LocaleId locale = system.GetThreadLocale();
  TRegionalSettings& settings = records.RegionalSettings;
  settings.DecimalSep = LocaleChar(system, locale, locale_item::kDecimalSep, '.');
  settings.DateSep = LocaleChar(system, locale, locale_item::kDateSep, kFallbackDateSep);
  settings.DatePattern = RewriteDatePattern(
      system, records, LocaleText(system, locale, locale_item::kShortDate, kFallbackShortDate));
  settings.TimeSep = LocaleChar(system, locale, locale_item::kTimeSep, ':');
  settings.AmText = LocaleText(system, locale, locale_item::kAmText, "am");
  settings.PmText = LocaleText(system, locale, locale_item::kPmText, "pm");
  settings.TimePattern = ShortTimePattern(system, locale);
}

void ReloadOver(platform::Platform& system, TRegionalRecords& records) {
  // A failure leaves the thread's locale as it is; the load goes on under it.
  system.SetThreadLocale(platform::kLocaleUserDefault);
  const std::uint32_t platformId = records.PlatformId ? *records.PlatformId : system.PlatformId();
  LoadOver(system, platformId, records);
}

}  // namespace

TRegionalRecords RecordsLoadedFrom(platform::Platform& system, TRegionalRecords earlier) {
  LoadOver(system, system.PlatformId(), earlier);
  return earlier;
}

TRegionalRecords RecordsReloadedFrom(platform::Platform& system, TRegionalRecords earlier) {
  ReloadOver(system, earlier);
  return earlier;
}

TLoadedRecords LoadRegionalSettings(platform::Platform& system) {
  TLoadedRecords loaded;
  LoadOver(system, system.PlatformId(), loaded.records_);
  return loaded;
}

// In place: the window program's reloads copy nothing.
void ReloadRegionalSettings(platform::Platform& system, TLoadedRecords& loaded) {
  ReloadOver(system, loaded.records_);
}
