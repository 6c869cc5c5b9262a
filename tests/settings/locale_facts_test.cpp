/*
 * Checks how the thread's locale turns into the locale part of the records: id, primary language,
 * double-byte and right-to-left flags and lead-byte set. A case programs a fake locale, runs
 * LoadLocaleFacts with a platform id and compares the records, in some tests also the calls the
 * fake counted. On the NT family the flags follow from language, code page and character types, on
 * the other platform ids from system metrics. The last tests take IsWesternLanguage, LoadLeadBytes
 * and LocaleCodePage one at a time. Lead-byte sets are compared as runs, so a mismatch shows
 * ranges and not 256 bits.
 */
#include <optional>
#include <utility>

#include "tests/settings/lead_byte_runs.h"
#include "tests/settings/settings_fixture.h"

namespace {

using LocaleFacts = SettingsTest;

TEST_F(LocaleFacts, TakesTheLocaleAndLanguageFromTheThread) {
  const struct {
    platform::LocaleId thread;
    platform::LocaleId localeId;
    std::int32_t language;
  } kCases[] = {
      {0x0404, 0x0404, 4},
      {0x0C04, 0x0C04, 4},  // sublanguage bits dropped
      {0x0411, 0x0411, 17},
      {0x0000, 0x0409, 9},          // none: English, United States
      {0x00010000, 0x00010000, 9},  // a sort id with no language part
      {0x000103FF, 0x000103FF, 1023},
  };
  // The language is the low ten bits of the id: 0x0411 & 0x3FF = 0x11 = 17, and 0x000103FF gives
  // the largest value, 1023. Only an id that is zero as a whole is replaced by 0x0409; 0x00010000
  // keeps its id, though its empty language part also reads as 9.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.thread);
    locale_.threadLocale = c.thread;
    TRegionalRecords records;
    LoadLocaleFacts(locale_, platform::kPlatformWin32Nt, records);
    EXPECT_EQ(records.SystemLocale.LocaleId, c.localeId);
    EXPECT_EQ(records.SystemLocale.PrimaryLanguage, c.language);
  }
}

TEST_F(LocaleFacts, WesternLanguagesAskNothingAndHaveNoLeadBytes) {
  locale_.threadLocale = 0x0409;
  // These answers would turn on both flags and fill the set if the load asked for them, so clear
  // records prove that the language alone decided.
  locale_.Answer(locale_item::kAnsiCodePage, "950");
  locale_.SetCodePage(950, {{0x81, 0xFE}});
  locale_.SetStringType(0xFE, platform::kC2RightToLeft);
  TRegionalRecords records;
  // The records start out set, so the load has to clear them; fresh records would pass even if it
  // wrote nothing.
  records.LeadByteSet.set(0x81);
  records.SystemLocale.DbcsEnabled = records.SystemLocale.MidEastEnabled = true;

  LoadLocaleFacts(locale_, platform::kPlatformWin32Nt, records);

  EXPECT_FALSE(records.SystemLocale.DbcsEnabled);
  EXPECT_FALSE(records.SystemLocale.MidEastEnabled);
  EXPECT_TRUE(records.LeadByteSet.none());
  // The total equals the count of one function, so a call to anything else fails the test.
  EXPECT_EQ(locale_.Calls(), locale_.CallsTo("GetThreadLocale"));
}

TEST_F(LocaleFacts, OtherLanguagesTakeTheirCodePageAndScriptDirection) {
  using Ranges = std::vector<FakeLocale::LeadByteRange>;
  const struct {
    const char* name;
    platform::LocaleId thread;
    std::uint32_t codePage;
    std::optional<Ranges> ranges;  // nullopt: GetCPInfo fails
    bool rightToLeftByte, stringTypesFail;
    bool dbcs, midEast;
    std::vector<std::pair<int, int>> leadBytes;
  } kCases[] = {
      {"Chinese", 0x0404, 950, Ranges{{0x81, 0xFE}}, false, false, true, false, {{0x81, 0xFE}}},
      {"double-byte wins over right-to-left",
       0x0404,
       950,
       Ranges{{0x81, 0xFE}},
       true,
       false,
       true,
       false,
       {{0x81, 0xFE}}},
      {"Greek", 0x0408, 1253, Ranges{}, false, false, false, false, {}},
      {"Arabic", 0x0401, 1256, Ranges{}, true, false, false, true, {}},
      {"Hebrew, types unknown", 0x040D, 1255, Ranges{}, true, true, false, false, {}},
      {"code page unknown", 0x0404, 950, std::nullopt, false, false, false, false, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FakeLocale locale;
    locale.threadLocale = c.thread;
    locale.Answer(locale_item::kAnsiCodePage, std::to_string(c.codePage));
    // A code page that is never set makes GetCPInfo fail, while empty ranges describe a
    // single-byte page. Both leave the double-byte flag off.
    if (c.ranges) locale.SetCodePage(c.codePage, *c.ranges);
    // One right-to-left byte is enough for the flag, but only if the page has no lead bytes and
    // the type lookup succeeds: the same byte counts for Arabic, not for Chinese or the failing
    // Hebrew case.
    if (c.rightToLeftByte) locale.SetStringType(0xFE, platform::kC2RightToLeft);
    locale.stringTypesFail = c.stringTypesFail;

    TRegionalRecords records;
    LoadLocaleFacts(locale, platform::kPlatformWin32Nt, records);

    EXPECT_EQ(records.SystemLocale.DbcsEnabled, c.dbcs);
    EXPECT_EQ(records.SystemLocale.MidEastEnabled, c.midEast);
    EXPECT_EQ(LeadByteRuns(records.LeadByteSet), c.leadBytes);
  }
}

TEST_F(LocaleFacts, OtherPlatformsTakeTheFlagsFromTheSystemMetrics) {
  const struct {
    std::uint32_t platformId;
    platform::LocaleId thread;
    int dbcsMetric, midEastMetric;
    std::vector<std::pair<int, int>> leadBytes;
  } kCases[] = {
      {1, 0x0404, 1, 0, {{0x81, 0xFE}}},
      {1, 0x0409, 1, 0, {{0x81, 0xFE}}},  // no western shortcut here
      {1, 0x0404, 0, 1, {}},
      {0, 0x0401, 0, 1, {}},  // the version call failed
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.thread);
    FakeLocale locale;
    locale.threadLocale = c.thread;
    locale.Answer(locale_item::kAnsiCodePage, "950");
    locale.SetCodePage(950, {{0x81, 0xFE}});
    locale.SetSystemMetric(platform::kSmDbcsEnabled, c.dbcsMetric);
    locale.SetSystemMetric(platform::kSmMidEastEnabled, c.midEastMetric);

    TRegionalRecords records;
    LoadLocaleFacts(locale, c.platformId, records);

    EXPECT_EQ(records.SystemLocale.DbcsEnabled, c.dbcsMetric != 0);
    EXPECT_EQ(records.SystemLocale.MidEastEnabled, c.midEastMetric != 0);
    // The metric decides whether the ranges are read at all: every row has the same code page 950,
    // yet the rows with a zero metric end with an empty set.
    EXPECT_EQ(LeadByteRuns(records.LeadByteSet), c.leadBytes);
    EXPECT_EQ(locale.CallsTo("GetStringTypeExA"), 0);
  }
}

TEST(IsWesternLanguage, HoldsForTheTwelveWesternLanguagesAlone) {
  const struct {
    std::int32_t language;
    bool western;
  } kCases[] = {
      {0, true},   {6, true},   {7, true},   {9, true},   {10, true},    {11, true},
      {12, true},  {16, true},  {19, true},  {20, true},  {22, true},    {29, true},
      {1, false},  {4, false},  {8, false},  {13, false}, {17, false},   {18, false},
      {25, false}, {31, false}, {32, false}, {41, false}, {1023, false}, {-1, false},
  };
  // The false rows include neighbours of listed languages, such as 8, 13 and 18, so a range test
  // in place of the list would fail.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.language);
    EXPECT_EQ(IsWesternLanguage(c.language), c.western);
  }
}

using LeadBytes = SettingsTest;

TEST_F(LeadBytes, WalksTheRangesUpToTheFirstZeroPair) {
  const struct {
    const char* name;
    std::vector<FakeLocale::LeadByteRange> ranges;
    std::vector<std::pair<int, int>> leadBytes;
  } kCases[] = {
      {"none", {}, {}},
      {"code page 932", {{0x81, 0x9F}, {0xE0, 0xFC}}, {{0x81, 0x9F}, {0xE0, 0xFC}}},
      {"one byte, and the top byte", {{0x81, 0x81}, {0xFF, 0xFF}}, {{0x81, 0x81}, {0xFF, 0xFF}}},
      {"a reversed range adds nothing", {{0xA0, 0x90}, {0xE0, 0xE1}}, {{0xE0, 0xE1}}},
      {"nothing after the zero pair", {{0x81, 0x82}, {0, 0}, {0xE0, 0xE1}}, {{0x81, 0x82}}},
      {"six ranges",
       {{0x81, 0x81}, {0x83, 0x83}, {0x85, 0x85}, {0x87, 0x87}, {0x89, 0x89}, {0x8B, 0x8B}},
       {{0x81, 0x81}, {0x83, 0x83}, {0x85, 0x85}, {0x87, 0x87}, {0x89, 0x89}, {0x8B, 0x8B}}},
  };
  // Six pairs fill all twelve bytes of the CPINFO lead-byte array and leave no room for a zero
  // pair, so the walk must also stop at the end of the array. A range that ends at 0xFF needs a
  // counter wider than a byte, which would wrap to 0 and never pass the end.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FakeLocale locale;
    locale.Answer(locale_item::kAnsiCodePage, "932");
    locale.SetCodePage(932, c.ranges);
    EXPECT_EQ(LeadByteRuns(LoadLeadBytes(locale, 0x0411)), c.leadBytes);
  }
}

TEST(LocaleCodePage, ReadsTheItemOrAsksTheSystem) {
  const struct {
    const char* name;
    std::optional<std::string> answer;
    std::uint32_t codePage;
    int systemCalls;
  } kCases[] = {
      {"a number", "950", 950, 0},
      {"six digits fit", "123456", 123456, 0},
      {"seven digits do not", "1234567", 936, 1},
      {"unanswered", std::nullopt, 936, 1},
      {"empty", "", 936, 1},
      {"not a number", "ansi", 936, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FakeLocale locale;
    // 936 is no row's answer, so the result tells the item from the system's code page.
    locale.ansiCodePage = 936;
    if (c.answer) locale.Answer(locale_item::kAnsiCodePage, *c.answer);
    EXPECT_EQ(LocaleCodePage(locale, 0x0804), c.codePage);
    EXPECT_EQ(locale.CallsTo("GetACP"), c.systemCalls);
  }
}

}  // namespace
