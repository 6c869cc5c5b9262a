// A user's locale under the fake, as the real locales hold it by default
// or with the user's own format, loaded as dfcheck loads it at start.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "settings/calendars.h"
#include "settings/locale_facts.h"
#include "settings/locale_items.h"
#include "settings/regional_settings.h"
#include "settings/settings_load.h"
#include "tests/support/fake_locale.h"

struct UserLocale {
  const char* name;
  platform::LocaleId id;
  std::uint32_t codePage;
  std::vector<FakeLocale::LeadByteRange> leadBytes;
  std::string shortDate;
  std::string dateSep;
  std::int32_t calendarType;
  std::int32_t optionalCalendar;
  std::vector<std::string> eraNames;
  std::vector<std::string> eraOffsets;
};

// Fills the fake with the locale and loads the records from it, as a
// process starts.
inline TRegionalRecords LoadUserLocale(FakeLocale& fake, const UserLocale& locale) {
  fake.threadLocale = fake.userDefaultLocale = locale.id;
  fake.ansiCodePage = locale.codePage;
  fake.SetCodePage(locale.codePage, locale.leadBytes);
  fake.Answer(platform::kLocaleName, locale.name);
  fake.Answer(locale_item::kAnsiCodePage, std::to_string(locale.codePage));
  fake.Answer(locale_item::kShortDate, locale.shortDate);
  fake.Answer(locale_item::kDateSep, locale.dateSep);
  fake.Answer(locale_item::kCalendarType, std::to_string(locale.calendarType));
  fake.Answer(locale_item::kOptionalCalendar, std::to_string(locale.optionalCalendar));
  fake.Answer(locale_item::kDecimalSep, ".");
  fake.Answer(locale_item::kTimeSep, ":");
  fake.SetCalendar(static_cast<std::uint32_t>(locale.optionalCalendar), kCalEraString,
                   locale.eraNames);
  fake.SetCalendar(static_cast<std::uint32_t>(locale.optionalCalendar), kCalYearOffsetRange,
                   locale.eraOffsets);
  return RecordsLoadedFrom(fake);
}

// The defaults of the real locales, as Wine 8 gives them.
inline const UserLocale kEnglishUs{"en-US", 0x0409, 1252, {}, "M/d/yyyy", "/", 1, 0, {}, {}};
inline const UserLocale kChineseTaiwan{
    "zh-TW", 0x0404, 950, {{0x81, 0xFE}},       "yyyy/M/d",
    "/",     1,      4,   {"\xA5\xC1\xB0\xEA"}, {"1912"}};  // 民國
inline const UserLocale kKorean{"ko-KR", 0x0412, 949, {{0x81, 0xFE}}, "yyyy. M. d.",
                                ". ",    1,      5,   {""},           {"2333"}};

// The locale with another short date, separator and calendar type.
inline UserLocale WithFormat(UserLocale locale, std::string shortDate, std::string dateSep,
                             std::int32_t calendarType) {
  locale.shortDate = std::move(shortDate);
  locale.dateSep = std::move(dateSep);
  locale.calendarType = calendarType;
  return locale;
}
