// The settings load against a locale whose answers come from the input (a
// load case, fuzz/load_case.h). Beyond not crashing, the records hold what
// the locale answers or the fall-backs, the locale facts follow from the
// thread's locale, and a second load under the same locale leaves them alike.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/load_case.h"
#include "settings/locale_facts.h"
#include "settings/locale_items.h"
#include "settings/regional_settings.h"
#include "settings/settings_load.h"

namespace {

// What a text item gives the load: the answer, when it fits the buffer.
std::optional<std::string> TextAnswer(const LoadCase& c, std::uint32_t item) {
  const auto found = c.items.find(item);
  if (found == c.items.end() || found->second.size() >= std::size_t{kLocaleTextBufferSize}) {
    return std::nullopt;
  }
  return found->second;
}

// A character setting is the locale's one byte, NUL for an empty item, and
// the fall-back for an item unanswered or longer than one byte.
char CharAnswer(const LoadCase& c, std::uint32_t item, char fallback) {
  const std::optional<std::string> answer = TextAnswer(c, item);
  if (!answer || answer->size() > 1) return fallback;
  return answer->empty() ? '\0' : answer->front();
}

// loadLocale: the thread's locale that the load ran under.
void CheckRecords(const LoadCase& c, const FakeLocale& locale, platform::LocaleId loadLocale,
                  const TRegionalRecords& records) {
  FuzzCheck(records.PlatformId == locale.platformId, "the load asks the platform id");
  FuzzCheck(records.LeadByteSet.none() || records.SystemLocale.DbcsEnabled,
            "LeadByteSet is non-empty only when DbcsEnabled");
  FuzzCheck(records.RegionalSettings.TwoDigitYearWindow == 50, "TwoDigitYearWindow stays 50");
  FuzzCheck(records.SystemLocale.LocaleId == (loadLocale != 0 ? loadLocale : 0x0409),
            "LocaleId is the thread's locale, 1033 for none");
  FuzzCheck(records.SystemLocale.PrimaryLanguage ==
                ((loadLocale & 0xFFFF) != 0 ? static_cast<std::int32_t>(loadLocale & 0x3FF) : 9),
            "PrimaryLanguage is the low 10 bits of the locale, 9 for no language part");
  if (locale.platformId == platform::kPlatformWin32Nt) {
    FuzzCheck(records.SystemLocale.DbcsEnabled == records.LeadByteSet.any(),
              "on the NT family DbcsEnabled is set exactly when there are lead bytes");
    FuzzCheck(!(records.SystemLocale.DbcsEnabled && records.SystemLocale.MidEastEnabled),
              "on the NT family a double-byte locale is not right to left");
    FuzzCheck(!IsWesternLanguage(records.SystemLocale.PrimaryLanguage) ||
                  !(records.SystemLocale.DbcsEnabled || records.SystemLocale.MidEastEnabled),
              "on the NT family a western language sets neither flag");
  }

  FuzzCheck(records.RegionalSettings.DecimalSep == CharAnswer(c, 0x0E, '.'),
            "DecimalSep is the locale's one byte, NUL or the fall-back");
  FuzzCheck(records.RegionalSettings.DateSep == CharAnswer(c, 0x1D, '/'),
            "DateSep is the locale's one byte, NUL or the fall-back");
  FuzzCheck(records.RegionalSettings.TimeSep == CharAnswer(c, 0x1E, ':'),
            "TimeSep is the locale's one byte, NUL or the fall-back");
  FuzzCheck(records.RegionalSettings.AmText == TextAnswer(c, 0x28).value_or("am"),
            "AmText is the locale's text or the fall-back");
  FuzzCheck(records.RegionalSettings.PmText == TextAnswer(c, 0x29).value_or("pm"),
            "PmText is the locale's text or the fall-back");
  // Only era names (g) are ever taken out of a pattern.
  const std::string pattern = TextAnswer(c, 0x1F).value_or("m/d/yy");
  FuzzCheck(!records.RegionalSettings.DatePattern.empty() ||
                pattern.find_first_not_of("gG") == std::string::npos,
            "DatePattern is empty only when the locale's pattern holds nothing but g");

  static const std::string kTimePatterns[] = {"h:mm",       "hh:mm",     "h:mm AMPM",
                                              "hh:mm AMPM", "AMPM h:mm", "AMPM hh:mm"};
  FuzzCheck(std::find(std::begin(kTimePatterns), std::end(kTimePatterns),
                      records.RegionalSettings.TimePattern) != std::end(kTimePatterns),
            "TimePattern is an hour part, :mm and a mark position");

  const auto& eras = records.RegionalSettings.EraTable;
  const auto firstUnnamed =
      std::find_if(eras.begin(), eras.end(), [](const TEraEntry& era) { return era.Name.empty(); });
  FuzzCheck(
      std::all_of(firstUnnamed, eras.end(), [](const TEraEntry& era) { return era.Name.empty(); }),
      "the named eras come first");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FakeLocale locale;
  const LoadCase c = ParseLoadInput(data, size, locale);

  const auto load = c.reload ? RecordsReloadedFrom : RecordsLoadedFrom;
  const TRegionalRecords first = load(locale, TRegionalRecords{});
  CheckRecords(c, locale, locale.threadLocale, first);
  FuzzCheck(load(locale, first) == first, "a second load leaves the same records");
  return 0;
}
