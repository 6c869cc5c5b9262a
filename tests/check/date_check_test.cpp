/*
 * Runs the date check under many regional settings and compares the dialog kind, the message and
 * the date read. A row changes the fixture's records, calls CheckDateFormat for the outcome and
 * then ReadCheckedText for the value, and the two must agree. The second test varies what the
 * check must not depend on.
 */
#include "check/date_check.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/check/reader_fixture.h"

namespace {

using DateCheck = ReaderTest;

constexpr std::string_view kCanOperate = "yyyy/mm/dd \xA5\x69\xA5\x48\xBE\xDE\xA7\x40";
constexpr std::string_view kCannotOperate = "yyyy/mm/dd \xB5\x4C\xAA\x6B\xBE\xDE\xA7\x40";

// The expected values follow from the year 2017. An e in the pattern adds the first era's offset
// less one when that offset is above zero: 1912 gives 2017 + 1912 - 1 = 3928, and 7983 gives 9999,
// the last year a date can have. Language 18 subtracts instead, so 1000 gives 1017 and 2333 falls
// below year 1. A capital E does not count, and a pattern beginning with g wants a named era.
TEST_F(DateCheck, AcceptsExactlyTheYearFirstSlashFormats) {
  constexpr int kNoEra = 0;
  const struct {
    const char* pattern;
    // Dates are read with this separator and not with the one in the pattern: the pattern without
    // a slash passes under '/', and yyyy/MM/dd fails under '-'.
    char sep;
    int yearOffset;  // of the first era; its Name is always set
    int language;
    bool dbcs;
    bool passes;
    DateValue value;
  } kCases[] = {
      {"yyyy/MM/dd", '/', kNoEra, 9, false, true, 42736},
      {"yyyy/M/d", '/', kNoEra, 9, false, true, 42736},
      {"yyyy\xA6\x7EM\xA4\xEB"
       "d\xA4\xE9",
       '/', kNoEra, 4, false, true, 42736},  // yyyy年M月d日
      {"yy/MM/dd", '/', kNoEra, 9, false, true, 42736},
      {"yyyy-MM-dd", '-', kNoEra, 9, false, false, 0},
      {"yyyy/MM/dd", '-', kNoEra, 9, false, false, 0},
      {"yyyy.MM.dd", '.', kNoEra, 9, false, false, 0},
      {"yyyy/MM/dd", ' ', kNoEra, 9, false, false, 0},
      {"M/d/yyyy", '/', kNoEra, 9, false, false, 0},
      {"MM/dd/yy", '/', kNoEra, 9, false, false, 0},
      {"d/M/yyyy", '/', kNoEra, 9, false, false, 0},
      {"dd/MM/yyyy", '/', kNoEra, 9, false, false, 0},
      {"MM/yy/dd", '/', kNoEra, 9, false, false, 0},
      {"ddd yyyy/M/d", '/', kNoEra, 9, false, false, 0},
      {"eeee/MM/dd", '/', 0, 9, false, true, 42736},
      {"eeee/MM/dd", '/', -1, 9, false, true, 42736},
      {"eeee/MM/dd", '/', 1912, 9, false, true, 740713},
      {"ee/MM/dd", '/', 1989, 17, false, true, 768838},
      {"eeee/MM/dd", '/', 7983, 9, false, true, 2958101},
      {"eeee/MM/dd", '/', 7984, 9, false, false, 0},
      {"eeee/MM/dd", '/', 65536 + 1, 9, false, false, 0},  // must not wrap into range
      {"eeee/MM/dd", '/', 2333, 18, false, false, 0},
      {"eeee/MM/dd", '/', 1000, 18, false, true, -322507},
      {"EEEE/MM/dd", '/', 1989, 9, false, true, 42736},
      {"ggg eee/M/d", '/', 1989, 17, false, true, 42736},
      {"gg yyyy/M/d", '/', 1989, 17, false, true, 42736},
      {"yyyy/M/d ddd", '/', kNoEra, 4, true, true, 42736},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.pattern) + " sep '" + c.sep + "' offset " +
                 std::to_string(c.yearOffset) + " language " + std::to_string(c.language));
    records_.RegionalSettings.DatePattern = c.pattern;
    records_.RegionalSettings.DateSep = c.sep;
    records_.RegionalSettings.EraTable[0] = {"\xA5\xAD\xA6\xA8", c.yearOffset};  // 平成
    records_.SystemLocale.PrimaryLanguage = c.language;
    if (c.dbcs) UseCodePage950();

    const DateCheckOutcome outcome = CheckDateFormat(system_, records_);
    EXPECT_EQ(outcome.kind, c.passes ? DialogKind::Information : DialogKind::Error);
    EXPECT_EQ(outcome.message, c.passes ? kCanOperate : kCannotOperate);
    DateValue value = 0;
    EXPECT_EQ(ReadCheckedText(system_, records_, value), c.passes);
    if (c.passes) {
      EXPECT_EQ(value, c.value);
    }

    // The fixture is built once for the whole test, not for each row, so double-byte rules left on
    // would reach the next row.
    records_.SystemLocale.DbcsEnabled = false;
    records_.LeadByteSet.reset();
  }
}

TEST_F(DateCheck, DependsOnNoTimeSettingWindowOrCurrentYear) {
  records_.RegionalSettings.TimeSep = '/';
  records_.RegionalSettings.DecimalSep = '/';
  records_.RegionalSettings.AmText = "2017";
  records_.RegionalSettings.PmText = "";
  records_.RegionalSettings.TimePattern = "0";
  // A year of four digits needs neither the window nor the current year, so neither may change the
  // outcome.
  for (const int window : {0, 50, 99, 2000}) {
    for (const int year : {1, 1999, 2024, 9999}) {
      SCOPED_TRACE(testing::Message() << "window " << window << " year " << year);
      FixedYear now(static_cast<std::uint16_t>(year));
      records_.RegionalSettings.TwoDigitYearWindow = static_cast<std::uint16_t>(window);
      records_.RegionalSettings.DatePattern = "yyyy/MM/dd";
      EXPECT_EQ(CheckDateFormat(now, records_).kind, DialogKind::Information);
      records_.RegionalSettings.DatePattern = "dd/MM/yyyy";
      EXPECT_EQ(CheckDateFormat(now, records_).kind, DialogKind::Error);
    }
  }
}

}  // namespace
