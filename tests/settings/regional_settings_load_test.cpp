#include <algorithm>
#include <optional>

#include "check/date_check.h"
#include "tests/settings/settings_fixture.h"

namespace {

using Load = SettingsTest;

TEST_F(Load, CopiesTheLocalesSettings) {
  FillTaiwan(locale_);
  LoadRegionalSettings();

  EXPECT_EQ(SystemLocale.LocaleId, 0x0404u);
  EXPECT_EQ(SystemLocale.PrimaryLanguage, 4);
  EXPECT_TRUE(SystemLocale.DbcsEnabled);
  EXPECT_FALSE(SystemLocale.MidEastEnabled);
  EXPECT_EQ(LeadByteSet.count(), 0xFEu - 0x81u + 1);
  EXPECT_TRUE(IsLeadByte(LeadByteSet, '\x81'));
  EXPECT_EQ(RegionalSettings.DatePattern, "yyyy/M/d");
  EXPECT_EQ(RegionalSettings.DateSep, '/');
  EXPECT_EQ(RegionalSettings.TimeSep, ':');
  EXPECT_EQ(RegionalSettings.DecimalSep, '.');
  EXPECT_EQ(RegionalSettings.AmText, kTaiwanAm);
  EXPECT_EQ(RegionalSettings.PmText, kTaiwanPm);
  EXPECT_EQ(RegionalSettings.TimePattern, "AMPM h:mm");
  EXPECT_EQ(RegionalSettings.TwoDigitYearWindow, 50);
  EXPECT_EQ(RegionalSettings.EraTable[0], (TEraEntry{kMinguo, 1912}));
  EXPECT_EQ(RegionalSettings.EraTable[1], (TEraEntry{"", -1}));
}

TEST_F(Load, TakesEveryFallBackWhenNothingIsAnsweredOrFits) {
  const struct {
    const char* name;
    std::optional<std::string> everyItem;
  } kCases[] = {{"nothing answered", std::nullopt}, {"nothing fits", std::string(256, '1')}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FakeLocale locale;
    if (c.everyItem) {
      for (const std::uint32_t item :
           {locale_item::kDecimalSep, locale_item::kDateSep, locale_item::kTimeSep,
            locale_item::kShortDate, locale_item::kHourLeadingZero, locale_item::kClock,
            locale_item::kAmText, locale_item::kPmText, locale_item::kAnsiCodePage,
            locale_item::kMarkPosition, locale_item::kCalendarType,
            locale_item::kOptionalCalendar})
        locale.Answer(item, *c.everyItem);
    }
    LoadRegionalSettings();

    EXPECT_EQ(RegionalSettings.DatePattern, "m/d/yy");
    EXPECT_EQ(RegionalSettings.DateSep, '/');
    EXPECT_EQ(RegionalSettings.TimeSep, ':');
    EXPECT_EQ(RegionalSettings.DecimalSep, '.');
    EXPECT_EQ(RegionalSettings.AmText, "am");
    EXPECT_EQ(RegionalSettings.PmText, "pm");
    EXPECT_EQ(RegionalSettings.TimePattern, "h:mm AMPM");
    EXPECT_EQ(RegionalSettings.TwoDigitYearWindow, 50);
  }
}

TEST_F(Load, BuildsTheTimePatternFromTheClockItems) {
  using Item = std::optional<std::string>;  // nullopt: unanswered
  const struct {
    Item leadingZero, clock, markPosition;
    const char* pattern;
  } kCases[] = {
      {"1", "1", "0", "hh:mm"},
      {"0", "1", "1", "h:mm"},  // a 24-hour clock has no mark, wherever it stands
      {"0", "0", "1", "AMPM h:mm"},
      {"1", "0", "0", "hh:mm AMPM"},
      {"2", "0", "-1", "AMPM hh:mm"},
      {std::nullopt, std::nullopt, std::nullopt, "h:mm AMPM"},
      {"yes", "24", "before", "h:mm"},
      {"1 ", " 0", "1", "AMPM h:mm"},  // a trailing space is no number
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pattern);
    FakeLocale locale;
    if (c.leadingZero) locale.Answer(locale_item::kHourLeadingZero, *c.leadingZero);
    if (c.clock) locale.Answer(locale_item::kClock, *c.clock);
    if (c.markPosition) locale.Answer(locale_item::kMarkPosition, *c.markPosition);
    LoadRegionalSettings();
    EXPECT_EQ(RegionalSettings.TimePattern, c.pattern);
  }
}

TEST_F(Load, ThreadLocaleOfNoneLoadsAsEnglishWithoutEras) {
  FillTaiwan(locale_);
  locale_.threadLocale = 0;
  LoadRegionalSettings();

  EXPECT_EQ(SystemLocale.LocaleId, 0x0409u);
  EXPECT_EQ(SystemLocale.PrimaryLanguage, 9);
  EXPECT_FALSE(SystemLocale.DbcsEnabled);
  EXPECT_FALSE(SystemLocale.MidEastEnabled);
  EXPECT_TRUE(LeadByteSet.none());
  EXPECT_EQ(Eras(), std::vector<TEraEntry>(kEraTableSize));
}

TEST_F(Load, ReadsTheErasOnlyForADoubleByteLocale) {
  FillTaiwan(locale_);
  locale_.SetCodePage(950, {});
  LoadRegionalSettings();
  EXPECT_FALSE(SystemLocale.DbcsEnabled);
  EXPECT_EQ(Eras(), std::vector<TEraEntry>(kEraTableSize));
}

// The calendar in force and the optional one are separate items: era letters
// in the pattern do not bring an era table.
TEST_F(Load, EraCalendarTypeRewritesThePatternWithoutTheOptionalCalendar) {
  FillTaiwan(locale_);
  locale_.Answer(locale_item::kCalendarType, "4");
  locale_.Answer(locale_item::kOptionalCalendar, "1");
  LoadRegionalSettings();
  EXPECT_EQ(RegionalSettings.DatePattern, "eeee/M/d");
  EXPECT_EQ(Eras(), std::vector<TEraEntry>(kEraTableSize));
}

TEST_F(Load, TwoLoadsInARowLeaveTheSameRecords) {
  FillTaiwan(locale_);
  LoadRegionalSettings();
  const TRegionalSettings settings = RegionalSettings;
  const TSystemLocale facts = SystemLocale;
  const TLeadByteSet leadBytes = LeadByteSet;

  LoadRegionalSettings();

  EXPECT_TRUE(RegionalSettings == settings);
  EXPECT_TRUE(SystemLocale == facts);
  EXPECT_EQ(LeadByteSet, leadBytes);
}

TEST_F(Load, FirstLoadKeepsTheThreadsLocaleAndAReloadResetsIt) {
  FillTaiwan(locale_);
  locale_.threadLocale = 0x0411;
  LoadRegionalSettings();
  EXPECT_EQ(SystemLocale.LocaleId, 0x0411u);
  EXPECT_EQ(locale_.CallsTo("SetThreadLocale"), 0);

  ReloadRegionalSettings();
  EXPECT_EQ(SystemLocale.LocaleId, 0x0404u);
}

TEST_F(Load, ReloadIntoALocaleWithoutErasKeepsTheEarlierEras) {
  FillTaiwan(locale_);
  LoadRegionalSettings();
  FillEnglish(locale_);
  ReloadRegionalSettings();

  EXPECT_EQ(SystemLocale.LocaleId, 0x0409u);
  EXPECT_FALSE(SystemLocale.DbcsEnabled);
  EXPECT_TRUE(LeadByteSet.none());
  EXPECT_EQ(RegionalSettings.DatePattern, "M/d/yyyy");
  EXPECT_EQ(RegionalSettings.TimePattern, "h:mm AMPM");
  EXPECT_EQ(RegionalSettings.EraTable[0], (TEraEntry{kMinguo, 1912}));
}

// A reload is one burst of calls on the window thread: each used item is
// asked once, and nothing that no setting needs.
TEST_F(Load, ReloadMakesOnlyTheCallsTheUsedSettingsNeed) {
  using Counts = std::vector<std::pair<std::string, int>>;
  const struct {
    const char* name;
    void (*fill)(FakeLocale&);
    std::vector<std::uint32_t> items;
    Counts calls;
    int total;
  } kCases[] = {
      {"zh-TW",
       FillTaiwan,
       {locale_item::kAnsiCodePage, locale_item::kOptionalCalendar, locale_item::kDecimalSep,
        locale_item::kDateSep, locale_item::kCalendarType, locale_item::kShortDate,
        locale_item::kTimeSep, locale_item::kAmText, locale_item::kPmText,
        locale_item::kHourLeadingZero, locale_item::kClock, locale_item::kMarkPosition},
       {{"SetThreadLocale", 1}, {"GetThreadLocale", 4}, {"GetLocaleInfoA", 12},
        {"GetCPInfo", 1}, {"EnumCalendarInfoA", 2}},
       20},
      {"en-US",
       FillEnglish,
       {locale_item::kDecimalSep, locale_item::kDateSep, locale_item::kCalendarType,
        locale_item::kShortDate, locale_item::kTimeSep, locale_item::kAmText,
        locale_item::kPmText, locale_item::kHourLeadingZero, locale_item::kClock,
        locale_item::kMarkPosition},
       {{"SetThreadLocale", 1}, {"GetThreadLocale", 3}, {"GetLocaleInfoA", 10}},
       14},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    c.fill(locale_);
    locale_.ResetCounts();

    ReloadRegionalSettings();

    std::vector<std::uint32_t> asked = locale_.ItemsAsked();
    std::vector<std::uint32_t> expected = c.items;
    std::sort(asked.begin(), asked.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(asked, expected);
    for (const auto& [function, count] : c.calls) EXPECT_EQ(locale_.CallsTo(function), count) << function;
    EXPECT_EQ(locale_.Calls(), c.total);
  }
}

// What the load hands the date format check, for some user formats.
TEST_F(Load, GivesTheCheckTheOutcomeTheUserFormatCallsFor) {
  const struct {
    const char* name;
    void (*fill)(FakeLocale&);
    const char* shortDate;
    const char* dateSep;
    const char* calendarType;
    DialogKind kind;
  } kCases[] = {
      {"zh-TW as it comes", FillTaiwan, "yyyy/M/d", "/", "1", DialogKind::Information},
      {"zh-TW in the Taiwan calendar", FillTaiwan, "yyyy/M/d", "/", "4",
       DialogKind::Information},
      {"en-US as it comes", FillEnglish, "M/d/yyyy", "/", "1", DialogKind::Error},
      {"en-US year first", FillEnglish, "yyyy/MM/dd", "/", "1",
       DialogKind::Information},
      {"day first", FillEnglish, "dd/MM/yyyy", "/", "1", DialogKind::Error},
      {"dashes", FillEnglish, "yyyy-MM-dd", "-", "1", DialogKind::Error},
      {"a two-byte separator falls back to /", FillEnglish, "yyyy. MM. dd.", ". ",
       "1", DialogKind::Information},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ResetRecords();
    c.fill(locale_);
    locale_.Answer(locale_item::kShortDate, c.shortDate);
    locale_.Answer(locale_item::kDateSep, c.dateSep);
    locale_.Answer(locale_item::kCalendarType, c.calendarType);
    LoadRegionalSettings();
    EXPECT_EQ(CheckDateFormat().kind, c.kind);
  }
}

}  // namespace
