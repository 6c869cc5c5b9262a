// The records that the real national-language services give under the user
// locale of the test's Wine prefix, as Wine 8 holds those locales.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "check/date_check.h"
#include "platform/platform.h"
#include "settings/regional_settings.h"
#include "settings/settings_load.h"
#include "tests/settings/lead_byte_runs.h"

namespace {

struct LocaleRecords {
  LCID locale;
  const char* name;
  std::int32_t language;
  std::vector<std::pair<int, int>> leadBytes;
  std::string datePattern;
  char dateSep;
  std::string amText, pmText, timePattern;
  std::vector<TEraEntry> eras;  // the whole table
  DialogKind outcome;
};

// An era calendar's table: its one era, then entries with no offset.
std::vector<TEraEntry> OneEra(const std::string& name, std::int32_t offset) {
  std::vector<TEraEntry> table(kEraTableSize, TEraEntry{"", -1});
  table[0] = {name, offset};
  return table;
}

const LocaleRecords kLocales[] = {
    {0x0409,
     "en-US",
     9,
     {},
     "M/d/yyyy",
     '/',
     "AM",
     "PM",
     "h:mm AMPM",
     std::vector<TEraEntry>(kEraTableSize),
     DialogKind::Error},
    // 上午, 下午 and the era 民國 in code page 950.
    {0x0404,
     "zh-TW",
     4,
     {{0x81, 0xFE}},
     "yyyy/M/d",
     '/',
     "\xA4\x57\xA4\xC8",
     "\xA4\x55\xA4\xC8",
     "AMPM h:mm",
     OneEra("\xA5\xC1\xB0\xEA", 1912),
     DialogKind::Information},
    // 午前, 午後 and the era 令和 in code page 932.
    {0x0411,
     "ja-JP",
     17,
     {{0x81, 0x9F}, {0xE0, 0xFC}},
     "yyyy/M/d",
     '/',
     "\x8C\xDF\x91\x4F",
     "\x8C\xDF\x8C\xE3",
     "h:mm",
     OneEra("\x97\xDF\x98\x61", 2019),
     DialogKind::Information},
    // The separator ". " does not fit a character: "/" stands in, so the
    // year-first pattern reads the slashes.
    {0x0412,
     "ko-KR",
     18,
     {{0x81, 0xFE}},
     "yyyy. M. d.",
     '/',
     "AM",
     "PM",
     "AMPM h:mm",
     OneEra("", 2333),
     DialogKind::Information},
};

TEST(RealLocale, LoadsTheRecordsOfTheUsersLocale) {
  const LCID user = GetUserDefaultLCID();
  const LocaleRecords* expected = nullptr;
  for (const LocaleRecords& records : kLocales)
    if (records.locale == user) expected = &records;
  ASSERT_NE(expected, nullptr) << "no records for locale " << user;
  SCOPED_TRACE(expected->name);

  platform::Platform& system = platform::System();
  TLoadedRecords loaded = LoadRegionalSettings(system);
  for (const bool reload : {false, true}) {
    SCOPED_TRACE(reload ? "reload" : "load");
    if (reload) ReloadRegionalSettings(system, loaded);
    const TRegionalRecords& records = loaded.Records();
    EXPECT_EQ(records.PlatformId, 2u);
    EXPECT_EQ(records.SystemLocale.LocaleId, expected->locale);
    EXPECT_EQ(records.SystemLocale.PrimaryLanguage, expected->language);
    EXPECT_EQ(records.SystemLocale.DbcsEnabled, !expected->leadBytes.empty());
    EXPECT_FALSE(records.SystemLocale.MidEastEnabled);
    EXPECT_EQ(LeadByteRuns(records.LeadByteSet), expected->leadBytes);
    EXPECT_EQ(records.RegionalSettings.DatePattern, expected->datePattern);
    EXPECT_EQ(records.RegionalSettings.DateSep, expected->dateSep);
    EXPECT_EQ(records.RegionalSettings.TimeSep, ':');
    EXPECT_EQ(records.RegionalSettings.DecimalSep, '.');
    EXPECT_EQ(records.RegionalSettings.AmText, expected->amText);
    EXPECT_EQ(records.RegionalSettings.PmText, expected->pmText);
    EXPECT_EQ(records.RegionalSettings.TimePattern, expected->timePattern);
    EXPECT_EQ(records.RegionalSettings.TwoDigitYearWindow, 50);
    for (std::size_t i = 0; i < kEraTableSize; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(records.RegionalSettings.EraTable[i].Name, expected->eras[i].Name);
      EXPECT_EQ(records.RegionalSettings.EraTable[i].YearOffset, expected->eras[i].YearOffset);
    }
    EXPECT_EQ(CheckDateFormat(system, records).kind, expected->outcome);
  }
}

}  // namespace
