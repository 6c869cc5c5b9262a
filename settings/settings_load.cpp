#include "settings/settings_load.h"

#include <string>
#include <utility>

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

TRegionalRecords LoadOver(platform::Platform& system, std::uint32_t platformId,
                          TRegionalRecords records) {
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
  return records;
}

TRegionalRecords loaded;

}  // namespace

TRegionalSettings& RegionalSettings = loaded.RegionalSettings;
TSystemLocale& SystemLocale = loaded.SystemLocale;
TLeadByteSet& LeadByteSet = loaded.LeadByteSet;

TRegionalRecords LoadRegionalRecords(platform::Platform& system, TRegionalRecords earlier) {
  const std::uint32_t platformId = system.PlatformId();
  return LoadOver(system, platformId, std::move(earlier));
}

TRegionalRecords ReloadRegionalRecords(platform::Platform& system, TRegionalRecords earlier) {
  // A failure leaves the thread's locale as it is; the load goes on under it.
  system.SetThreadLocale(platform::kLocaleUserDefault);
  const std::uint32_t platformId = earlier.PlatformId ? *earlier.PlatformId : system.PlatformId();
  return LoadOver(system, platformId, std::move(earlier));
}

const TRegionalRecords& LoadedRecords() { return loaded; }

void LoadRegionalSettings() {
  loaded = LoadRegionalRecords(platform::Current(), std::move(loaded));
}

void ReloadRegionalSettings() {
  loaded = ReloadRegionalRecords(platform::Current(), std::move(loaded));
}

