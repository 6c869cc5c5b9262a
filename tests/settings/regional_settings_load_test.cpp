#include <algorithm>
#include <optional>

#include "check/date_check.h"
#include "tests/settings/settings_fixture.h"

namespace {

using Load = SettingsTest;

TEST_F(Load, CopiesTheLocalesSettings) {
  FillTaiwan(locale_);
  const TRegionalRecords records = RecordsLoadedFrom(locale_);

  EXPECT_EQ(records.SystemLocale.LocaleId, 0x0404u);
  EXPECT_EQ(records.SystemLocale.PrimaryLanguage, 4);
  EXPECT_TRUE(records.SystemLocale.DbcsEnabled);
  EXPECT_FALSE(records.SystemLocale.MidEastEnabled);
  // Both ends of the range belong to the set: 254 - 129 + 1 = 126 bytes.
  EXPECT_EQ(records.LeadByteSet.count(), 0xFEu - 0x81u + 1);
  EXPECT_TRUE(IsLeadByte(records.LeadByteSet, '\x81'));
  EXPECT_EQ(records.RegionalSettings.DatePattern, "yyyy/M/d");
  EXPECT_EQ(records.RegionalSettings.DateSep, '/');
  EXPECT_EQ(records.RegionalSettings.TimeSep, ':');
  EXPECT_EQ(records.RegionalSettings.DecimalSep, '.');
  EXPECT_EQ(records.RegionalSettings.AmText, kTaiwanAm);
  EXPECT_EQ(records.RegionalSettings.PmText, kTaiwanPm);
  EXPECT_EQ(records.RegionalSettings.TimePattern, "AMPM h:mm");
  EXPECT_EQ(records.RegionalSettings.TwoDigitYearWindow, 50);
  EXPECT_EQ(records.RegionalSettings.EraTable[0], (TEraEntry{kMinguo, 1912}));
  // The calendar gives one name and one offset, so the entry after them has an empty name and the
  // offset -1.
  EXPECT_EQ(records.RegionalSettings.EraTable[1], (TEraEntry{"", -1}));
}

TEST_F(Load, TakesEveryFallBackWhenNothingIsAnsweredOrFits) {
  const struct {
    const char* name;
    std::optional<std::string> everyItem;
  } kCases[] = {{"nothing answered", std::nullopt}, {"nothing fits", std::string(256, '1')}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FakeLocale locale;
    // 256 ones are too long for every item, so the load must end with the same values as when
    // nothing is answered; a cut-off text must not get through.
    if (c.everyItem) {
      for (const std::uint32_t item :
           {locale_item::kDecimalSep, locale_item::kDateSep, locale_item::kTimeSep,
            locale_item::kShortDate, locale_item::kHourLeadingZero, locale_item::kClock,
            locale_item::kAmText, locale_item::kPmText, locale_item::kAnsiCodePage,
            locale_item::kMarkPosition, locale_item::kCalendarType, locale_item::kOptionalCalendar})
        locale.Answer(item, *c.everyItem);
    }
    const TRegionalRecords records = RecordsLoadedFrom(locale);

    EXPECT_EQ(records.RegionalSettings.DatePattern, "m/d/yy");
    EXPECT_EQ(records.RegionalSettings.DateSep, '/');
    EXPECT_EQ(records.RegionalSettings.TimeSep, ':');
    EXPECT_EQ(records.RegionalSettings.DecimalSep, '.');
    EXPECT_EQ(records.RegionalSettings.AmText, "am");
    EXPECT_EQ(records.RegionalSettings.PmText, "pm");
    EXPECT_EQ(records.RegionalSettings.TimePattern, "h:mm AMPM");
    EXPECT_EQ(records.RegionalSettings.TwoDigitYearWindow, 50);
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
  // An item counts as set when it parses to a number other than zero: "2" gives hh, "24" a 24-hour
  // clock and "-1" puts the mark first. Unanswered items and texts that are no number count as
  // zero, so "yes" gives a single h.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pattern);
    FakeLocale locale;
    if (c.leadingZero) locale.Answer(locale_item::kHourLeadingZero, *c.leadingZero);
    if (c.clock) locale.Answer(locale_item::kClock, *c.clock);
    if (c.markPosition) locale.Answer(locale_item::kMarkPosition, *c.markPosition);
    const TRegionalRecords records = RecordsLoadedFrom(locale);
    EXPECT_EQ(records.RegionalSettings.TimePattern, c.pattern);
  }
}

TEST_F(Load, ThreadLocaleOfNoneLoadsAsEnglishWithoutEras) {
  FillTaiwan(locale_);
  // This must follow the fill, which sets the thread locale itself. The Taiwan code page and
  // calendar stay answered, so the missing lead bytes and eras are due to the locale and not to
  // missing answers.
  locale_.threadLocale = 0;
  const TRegionalRecords records = RecordsLoadedFrom(locale_);

  EXPECT_EQ(records.SystemLocale.LocaleId, 0x0409u);
  EXPECT_EQ(records.SystemLocale.PrimaryLanguage, 9);
  EXPECT_FALSE(records.SystemLocale.DbcsEnabled);
  EXPECT_FALSE(records.SystemLocale.MidEastEnabled);
  EXPECT_TRUE(records.LeadByteSet.none());
  EXPECT_EQ(Eras(records.RegionalSettings.EraTable), std::vector<TEraEntry>(kEraTableSize));
}

TEST_F(Load, ReadsTheErasOnlyForADoubleByteLocale) {
  FillTaiwan(locale_);
  // Without ranges the page is single-byte, while the language is still Chinese and the optional
  // calendar still Taiwan's. The flag, not the language, decides whether eras are read.
  locale_.SetCodePage(950, {});
  const TRegionalRecords records = RecordsLoadedFrom(locale_);
  EXPECT_FALSE(records.SystemLocale.DbcsEnabled);
  EXPECT_EQ(Eras(records.RegionalSettings.EraTable), std::vector<TEraEntry>(kEraTableSize));
}

// The calendar in force and the optional one are separate items: era letters
// in the pattern do not bring an era table.
TEST_F(Load, EraCalendarTypeRewritesThePatternWithoutTheOptionalCalendar) {
  FillTaiwan(locale_);
  // Type 4 turns each y into an e, so yyyy/M/d becomes eeee/M/d. The optional calendar "1" is not
  // an era calendar, so the table stays as it began even though the locale is double-byte.
  locale_.Answer(locale_item::kCalendarType, "4");
  locale_.Answer(locale_item::kOptionalCalendar, "1");
  const TRegionalRecords records = RecordsLoadedFrom(locale_);
  EXPECT_EQ(records.RegionalSettings.DatePattern, "eeee/M/d");
  EXPECT_EQ(Eras(records.RegionalSettings.EraTable), std::vector<TEraEntry>(kEraTableSize));
}

TEST_F(Load, TwoLoadsInARowLeaveTheSameRecords) {
  FillTaiwan(locale_);
  const TRegionalRecords first = RecordsLoadedFrom(locale_);

  // The second load starts from the first one's result, so anything that adds to old values
  // instead of replacing them would show.
  const TRegionalRecords second = RecordsLoadedFrom(locale_, first);

  EXPECT_TRUE(second.RegionalSettings == first.RegionalSettings);
  EXPECT_TRUE(second.SystemLocale == first.SystemLocale);
  EXPECT_EQ(second.LeadByteSet, first.LeadByteSet);
}

TEST_F(Load, FirstLoadKeepsTheThreadsLocaleAndAReloadResetsIt) {
  FillTaiwan(locale_);
  // The thread now differs from the user's default, which the fill left at 0x0404, so the loaded
  // id tells which of the two was used.
  locale_.threadLocale = 0x0411;
  TRegionalRecords records = RecordsLoadedFrom(locale_);
  EXPECT_EQ(records.SystemLocale.LocaleId, 0x0411u);
  EXPECT_EQ(locale_.CallsTo("SetThreadLocale"), 0);

  records = RecordsReloadedFrom(locale_, records);
  EXPECT_EQ(records.SystemLocale.LocaleId, 0x0404u);
}

// No call must come first: the load asks the platform id itself, and a
// reload keeps the one that the load asked.
TEST_F(Load, AsksThePlatformIdItselfAndAReloadKeepsIt) {
  FillTaiwan(locale_);
  locale_.platformId = 1;
  locale_.SetSystemMetric(platform::kSmDbcsEnabled, 0);
  const TRegionalRecords other = RecordsLoadedFrom(locale_);
  EXPECT_EQ(other.PlatformId, 1u);
  EXPECT_FALSE(other.SystemLocale.DbcsEnabled);  // by the metric, not by the code page

  // The system would now answer NT, but the reload starts from records that hold 1. It must go on
  // taking the flag from the metric, which is still 0.
  locale_.platformId = platform::kPlatformWin32Nt;
  locale_.ResetCounts();
  const TRegionalRecords reloaded = RecordsReloadedFrom(locale_, other);
  EXPECT_EQ(locale_.CallsTo("GetVersionExA"), 0);
  EXPECT_EQ(reloaded.PlatformId, 1u);
  EXPECT_FALSE(reloaded.SystemLocale.DbcsEnabled);

  // A load asks again even when its starting records hold an id, and so moves to the code page as
  // the source of the flag.
  const TRegionalRecords loaded = RecordsLoadedFrom(locale_, other);
  EXPECT_EQ(locale_.CallsTo("GetVersionExA"), 1);
  EXPECT_EQ(loaded.PlatformId, platform::kPlatformWin32Nt);
  EXPECT_TRUE(loaded.SystemLocale.DbcsEnabled);

  // Fresh records hold no platform id yet, so here the reload has to ask, which makes two calls
  // since the reset. It equals the load because the thread and the user's default are the same
  // locale.
  const TRegionalRecords firstReload = RecordsReloadedFrom(locale_, TRegionalRecords{});
  EXPECT_EQ(locale_.CallsTo("GetVersionExA"), 2);
  EXPECT_TRUE(firstReload == loaded);
}

TEST_F(Load, ReloadIntoALocaleWithoutErasKeepsTheEarlierEras) {
  FillTaiwan(locale_);
  TRegionalRecords records = RecordsLoadedFrom(locale_);
  FillEnglish(locale_);
  records = RecordsReloadedFrom(locale_, records);

  EXPECT_EQ(records.SystemLocale.LocaleId, 0x0409u);
  EXPECT_FALSE(records.SystemLocale.DbcsEnabled);
  EXPECT_TRUE(records.LeadByteSet.none());
  EXPECT_EQ(records.RegionalSettings.DatePattern, "M/d/yyyy");
  EXPECT_EQ(records.RegionalSettings.TimePattern, "h:mm AMPM");
  // An English reload does not touch the era table, so the Taiwan era survives. A filled table
  // therefore does not mean that the current locale has eras.
  EXPECT_EQ(records.RegionalSettings.EraTable[0], (TEraEntry{kMinguo, 1912}));
}

// A reload is one burst of calls on the window thread: each used item is
// asked once, and nothing that no setting needs.
TEST_F(Load, ReloadMakesOnlyTheCallsTheUsedSettingsNeed) {
  using Counts = std::vector<std::pair<std::string, int>>;
  const struct {
    const char* name;
    void (*fill)(FakeLocale&);
    // Chinese adds two items to the ten of English: the code page, which a western language never
    // needs, and the optional calendar, which only a double-byte locale asks for.
    std::vector<std::uint32_t> items;
    Counts calls;
    // The total catches calls to functions that the list does not name: 1 + 4 + 12 + 1 + 2 = 20
    // and 1 + 3 + 10 = 14.
    int total;
  } kCases[] = {
      {"zh-TW",
       FillTaiwan,
       {locale_item::kAnsiCodePage, locale_item::kOptionalCalendar, locale_item::kDecimalSep,
        locale_item::kDateSep, locale_item::kCalendarType, locale_item::kShortDate,
        locale_item::kTimeSep, locale_item::kAmText, locale_item::kPmText,
        locale_item::kHourLeadingZero, locale_item::kClock, locale_item::kMarkPosition},
       {{"SetThreadLocale", 1},
        {"GetThreadLocale", 4},
        {"GetLocaleInfoA", 12},
        {"GetCPInfo", 1},
        {"EnumCalendarInfoA", 2}},
       20},
      {"en-US",
       FillEnglish,
       {locale_item::kDecimalSep, locale_item::kDateSep, locale_item::kCalendarType,
        locale_item::kShortDate, locale_item::kTimeSep, locale_item::kAmText, locale_item::kPmText,
        locale_item::kHourLeadingZero, locale_item::kClock, locale_item::kMarkPosition},
       {{"SetThreadLocale", 1}, {"GetThreadLocale", 3}, {"GetLocaleInfoA", 10}},
       14},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    c.fill(locale_);
    // This load supplies the platform id, without which the reload would also call GetVersionExA.
    // The reset after it drops the load's own calls from the counts.
    const TRegionalRecords started = RecordsLoadedFrom(locale_);  // as at start-up
    locale_.ResetCounts();

    RecordsReloadedFrom(locale_, started);

    std::vector<std::uint32_t> asked = locale_.ItemsAsked();
    std::vector<std::uint32_t> expected = c.items;
    // Sorting removes the order of the calls from the comparison but keeps duplicates, so an item
    // asked twice still fails.
    std::sort(asked.begin(), asked.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(asked, expected);
    for (const auto& [function, count] : c.calls)
      EXPECT_EQ(locale_.CallsTo(function), count) << function;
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
      {"zh-TW in the Taiwan calendar", FillTaiwan, "yyyy/M/d", "/", "4", DialogKind::Information},
      {"en-US as it comes", FillEnglish, "M/d/yyyy", "/", "1", DialogKind::Error},
      {"en-US year first", FillEnglish, "yyyy/MM/dd", "/", "1", DialogKind::Information},
      {"day first", FillEnglish, "dd/MM/yyyy", "/", "1", DialogKind::Error},
      {"dashes", FillEnglish, "yyyy-MM-dd", "-", "1", DialogKind::Error},
      {"a two-byte separator falls back to /", FillEnglish, "yyyy. MM. dd.", ". ", "1",
       DialogKind::Information},
  };
  // In these rows Information needs both a year-first pattern and slashes: yyyy-MM-dd fails by its
  // dash alone. The separator ". " is too long for a character and is recorded as "/", so yyyy.
  // MM. dd. passes.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    c.fill(locale_);
    // These answers come after the fill, which writes the same three items and would undo them.
    locale_.Answer(locale_item::kShortDate, c.shortDate);
    locale_.Answer(locale_item::kDateSep, c.dateSep);
    locale_.Answer(locale_item::kCalendarType, c.calendarType);
    EXPECT_EQ(CheckDateFormat(locale_, RecordsLoadedFrom(locale_)).kind, c.kind);
  }
}

// The window program's records are the load's value through the platform
// it is handed, and its reload's after that; the check reads them as they
// stand. Made fresh here: nothing that another test loaded counts.
TEST_F(Load, TheProgramsLoadsFillTheRecordsItsCheckReads) {
  FillEnglish(locale_);
  locale_.userDefaultLocale = 0x0404;
  TLoadedRecords loaded = LoadRegionalSettings(locale_);
  EXPECT_TRUE(loaded.Records() == RecordsLoadedFrom(locale_));
  EXPECT_EQ(CheckDateFormat(locale_, loaded.Records()).kind, DialogKind::Error);

  FillTaiwan(locale_);
  locale_.threadLocale = 0x0409;
  const TRegionalRecords expected = RecordsReloadedFrom(locale_, loaded.Records());
  ReloadRegionalSettings(locale_, loaded);
  EXPECT_TRUE(loaded.Records() == expected);
  EXPECT_EQ(loaded.Records().SystemLocale.LocaleId, 0x0404u);
  EXPECT_EQ(CheckDateFormat(locale_, loaded.Records()).kind, DialogKind::Information);
}

}  // namespace
