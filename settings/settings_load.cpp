#include "settings/settings_load.h"

#include <string>

#include "settings/date_pattern_rewrite.h"
#include "settings/era_table.h"
#include "settings/locale_facts.h"
#include "settings/locale_items.h"
#include "settings/regional_settings.h"

// Only the settings that the reader uses are loaded: month and day names,
// currency and the long patterns would cost calls on every reload and
// change nothing.

namespace {

// An hour part "h" or "hh", then ":mm", with the mark before or after it on
// a 12-hour clock.
std::string ShortTimePattern(platform::LocaleId locale) {
  const bool leadingZero = LocaleNumber(locale, locale_item::kHourLeadingZero, 0) != 0;
  std::string pattern = leadingZero ? "hh:mm" : "h:mm";
  const bool twelveHourClock = LocaleNumber(locale, locale_item::kClock, 0) == 0;
  if (!twelveHourClock) return pattern;
  const bool markFirst = LocaleNumber(locale, locale_item::kMarkPosition, 0) != 0;
  return markFirst ? "AMPM " + pattern : pattern + " AMPM";
}

}  // namespace

void LoadRegionalSettings() {
  // The rest of the load consults the language and the lead bytes.
  LoadLocaleFacts();
  if (SystemLocale.DbcsEnabled) LoadEraTable();

  const platform::LocaleId locale = platform::Current().GetThreadLocale();
  TRegionalSettings& settings = RegionalSettings;
  settings.DecimalSep = LocaleChar(locale, locale_item::kDecimalSep, '.');
  settings.DateSep = LocaleChar(locale, locale_item::kDateSep, '/');
  settings.DatePattern = RewriteDatePattern(LocaleText(locale, locale_item::kShortDate, "m/d/yy"));
  settings.TimeSep = LocaleChar(locale, locale_item::kTimeSep, ':');
  settings.AmText = LocaleText(locale, locale_item::kAmText, "am");
  settings.PmText = LocaleText(locale, locale_item::kPmText, "pm");
  settings.TimePattern = ShortTimePattern(locale);
}

void ReloadRegionalSettings() {
  // A failure leaves the thread's locale as it is; the load goes on under it.
  platform::Current().SetThreadLocale(platform::kLocaleUserDefault);
  LoadRegionalSettings();
}
