/*
 * Drives the date reader through the fixture's records: a test sets a pattern, separator, era or
 * locale flag, and ExpectReads runs a table of texts under it. The pattern fixes the order of the
 * fields and whether an era's offset is added; the text supplies the numbers. Changes to the
 * records last until the test ends, so later tables build on earlier ones.
 */
#include "check/date_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "base/exception.h"
#include "tests/check/reader_fixture.h"

namespace {

using DateReader = ReaderTest;

constexpr DateValue kFirstJanuary2017 = 42736;
constexpr double kMsPerDay = 86'400'000.0;

struct Case {
  std::string text;
  std::optional<DateValue> value;
};

void ExpectReads(platform::Platform& system, const TRegionalRecords& records,
                 const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    // Lies outside the range of dates, so a reading that succeeds without writing the value fails
    // the comparison.
    DateValue value = -1e9;
    const bool ok = TryTextToDateTime(system, records, c.text, value);
    ASSERT_EQ(ok, c.value.has_value());
    if (ok) {
      EXPECT_EQ(value, *c.value);
    }
  }
}

// The first d, m, y or e in the pattern, in either case, decides the order, and characters such as
// g and h are passed over: ddd yyyy is day first although a year follows. Without such a letter
// the order is month first.
TEST_F(DateReader, ReadsTheFieldsInThePatternsOrder) {
  for (const char* pattern : {"yyyy/MM/dd", "yy/MM/dd", "y", "Y-m-d", "gg yyyy", ""}) {
    SCOPED_TRACE(pattern);
    EXPECT_EQ(DateFieldOrderOf(pattern),
              *pattern == 0 ? DateFieldOrder::MonthDayYear : DateFieldOrder::YearMonthDay);
  }
  EXPECT_EQ(DateFieldOrderOf("MM/yy/dd"), DateFieldOrder::MonthDayYear);
  EXPECT_EQ(DateFieldOrderOf("ddd yyyy"), DateFieldOrder::DayMonthYear);
  EXPECT_EQ(DateFieldOrderOf("gg EEE"), DateFieldOrder::YearMonthDay);
  EXPECT_EQ(DateFieldOrderOf("hh:nn"), DateFieldOrder::MonthDayYear);
  for (const char* none : {"", "hh:nn", "'x'"}) EXPECT_EQ(FieldOrderNamedBy(none), std::nullopt);
  EXPECT_EQ(FieldOrderNamedBy("x d"), DateFieldOrder::DayMonthYear);

  ExpectReads(system_, records_, {{"2017/01/01", kFirstJanuary2017}});
  records_.RegionalSettings.DatePattern = "yy/MM/dd";
  ExpectReads(system_, records_, {{"2017/01/01", kFirstJanuary2017}});
  records_.RegionalSettings.DatePattern = "M/d/yyyy";
  ExpectReads(system_, records_, {{"2017/01/01", std::nullopt}, {"1/2/2017", 42737}});
  records_.RegionalSettings.DatePattern = "dd/MM/yyyy";
  ExpectReads(system_, records_, {{"2017/01/01", std::nullopt}, {"2/1/2017", 42737}});
}

TEST_F(DateReader, PassesOverSpacesButNotTabs) {
  ExpectReads(system_, records_,
              {
                  {"  2017 / 1 / 1  ", kFirstJanuary2017},
                  {"\t2017/01/01", std::nullopt},
                  {"2017/\t01/01", std::nullopt},
                  {"2017/01/01\t", std::nullopt},
              });
}

// A number ends once it reaches 1000, so 20170 gives 2017 and leaves a 0 where a separator is due.
// A leading zero adds nothing to the value.
TEST_F(DateReader, TakesOneSeparatorAfterTheDateAndStopsNumbersAt1000) {
  ExpectReads(system_, records_,
              {
                  {"2017/01/01/", kFirstJanuary2017},
                  {"2017/01/01//", std::nullopt},
                  {"02017/01/01", kFirstJanuary2017},
                  {"20170/1/1", std::nullopt},
                  {"10000/1/1", std::nullopt},
                  {"2017-01-01", std::nullopt},
                  {"2017/", std::nullopt},
                  {"2017/1/", std::nullopt},
              });
}

// With the default window of 50 and the year 2024, the hundred years begin at 1974. A short year
// takes its one place among them: 1917 would be too early, so 17 becomes 2017.
TEST_F(DateReader, PlacesTwoDigitYearsInTheWindow) {
  ExpectReads(system_, records_,
              {
                  {"0017/1/1", -687749},  // four digits: the year 17 itself
                  {"17/1/1", kFirstJanuary2017},
                  {"74/1/1", 27030},  // 1974: the window starts in 1974
                  {"73/1/1", 63190},  // 2073
                  {"0/1/1", 36526},   // one digit: 1900 is below 1974, so 2000
                  {"0000/1/1", std::nullopt},
              });
  // Zero leaves the current century as it is: 99 is 2099 and 74 is 2074.
  records_.RegionalSettings.TwoDigitYearWindow = 0;
  ExpectReads(system_, records_,
              {{"17/1/1", kFirstJanuary2017}, {"99/1/1", 72686}, {"74/1/1", 63555}});
}

TEST_F(DateReader, ChecksTheCalendar) {
  ExpectReads(system_, records_,
              {
                  {"2016/02/29", 42429},
                  {"2000/02/29", 36585},
                  {"2017/02/29", std::nullopt},
                  {"1900/02/29", std::nullopt},
                  {"2017/04/31", std::nullopt},
                  {"2017/13/1", std::nullopt},
                  {"2017/0/1", std::nullopt},
                  {"2017/1/0", std::nullopt},
                  {"9999/12/31", 2958465},
                  {"0001/01/01", -693593},
                  {"1899/12/30", 0},
              });
}

// Two numbers are a month and a day in the pattern's order, month first under a year-first
// pattern; the platform's fixed year, 2024, completes them.
TEST_F(DateReader, TakesTheCurrentYearForTwoNumbers) {
  const DateValue kLastDayOf2024 = 45657;
  ExpectReads(system_, records_, {{"12/31", kLastDayOf2024}, {"31/12", std::nullopt}});
  records_.RegionalSettings.DatePattern = "M/d/yyyy";
  ExpectReads(system_, records_, {{"12/31", kLastDayOf2024}});
  records_.RegionalSettings.DatePattern = "d/M/yyyy";
  ExpectReads(system_, records_, {{"12/31", std::nullopt}, {"31/12", kLastDayOf2024}});
}

// What follows the decimal separator is a count of milliseconds, not a fraction: 10.5 is ten hours
// and 5 ms, 36,000,000 + 5, and 1000 is one too many. Minutes and seconds may be left out, but a
// time separator needs a number after it.
TEST_F(DateReader, ReadsATimeAlone) {
  ExpectReads(system_, records_,
              {
                  {"0", 0.0},
                  {"12", 0.5},
                  {"23", 23 * 3'600'000 / kMsPerDay},
                  {"10:30", 0.4375},
                  {"10:30:15.250", 37'815'250 / kMsPerDay},
                  {"10.5", 36'000'005 / kMsPerDay},  // the milliseconds are taken as written
                  {"10:30.5", 37'800'005 / kMsPerDay},
                  {"24:00", std::nullopt},
                  {"10:60", std::nullopt},
                  {"10:", std::nullopt},
                  {"10:30:15:20", std::nullopt},
                  {"10:30:15.1000", std::nullopt},
                  {"", std::nullopt},
                  {"   ", std::nullopt},
              });
}

// AM and PM are read as well as the marks from the settings, before or after the time, with or
// without a space. With a mark the hour runs from 1 to 12, so 0 and 13 fail, and 12 AM is
// midnight.
TEST_F(DateReader, ReadsMarksForBeforeAndAfterNoon) {
  const DateValue kHalfPastTen = 22.5 / 24;
  ExpectReads(system_, records_,
              {
                  {"10:30 PM", kHalfPastTen},
                  {"PM 10:30", kHalfPastTen},
                  {"10:30 pm", kHalfPastTen},
                  {"10:30" + kPmText, kHalfPastTen},
                  {kPmText + " 10:30", kHalfPastTen},
                  {kAmText + "10:30", 10.5 / 24},
                  {"12:00 AM", 0.0},
                  {"12:00 PM", 0.5},
                  {"0:30 PM", std::nullopt},
                  {"13:00 PM", std::nullopt},
                  {"AM 10 PM", std::nullopt},  // the second mark is not read
              });
}

// Before day 0 the time is taken away from the day, not added: 1899/12/29 06:00 is -1 - 0.25 =
// -1.25. Text may be left over after a date with a time, but not after either alone.
TEST_F(DateReader, ReadsADateWithATime) {
  ExpectReads(system_, records_,
              {
                  {"2017/01/01 10:30", 42736.4375},
                  {"1899/12/29 06:00", -1.25},
                  {"2017/01/01 10:30 later", 42736.4375},
                  {"10:30 later", std::nullopt},
                  {"2017/01/01 later", std::nullopt},
                  {"2017/01/01 PM 1:00", kFirstJanuary2017 + 13.0 / 24},
              });
}

TEST_F(DateReader, TextToDateTimeRaisesWithTheTextInTheMessage) {
  EXPECT_EQ(TextToDateTime(system_, records_, "2017/01/01"), kFirstJanuary2017);
  for (const std::string text : {"", " 2017-01-01 ", "31/12"}) {
    SCOPED_TRACE(text);
    try {
      TextToDateTime(system_, records_, text);
      ADD_FAILURE() << "no exception";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "'" + text + "' is not a valid date and time");
    }
  }
}

// Spaces are skipped before the separator is compared, so a space cannot match and no date gets
// past its first number.
TEST_F(DateReader, ASpaceAsDateSeparatorReadsOnlyTimes) {
  records_.RegionalSettings.DateSep = ' ';
  ExpectReads(system_, records_,
              {{"2017 01 01", std::nullopt}, {"2017/01/01", std::nullopt}, {"10:30", 0.4375}});
}

// The name is looked up as a part of the era names, so Sho finds Showa and the xx before the
// second name does no harm. The era's first year is 1, hence 29 + 1989 - 1 = 2017 and 92 + 1926 -
// 1 = 2017.
TEST_F(DateReader, TakesTheTextBeforeTheDigitsAsAnEraNameUnderAPatternBeginningWithG) {
  records_.RegionalSettings.DatePattern = "gg yyyy/M/d";
  const std::string heisei = "\xA5\xAD\xA6\xA8";  // 平成
  records_.RegionalSettings.EraTable[0] = {"Showa", 1926};
  records_.RegionalSettings.EraTable[1] = {"xx" + heisei, 1989};
  ExpectReads(system_, records_,
              {
                  {"2017/01/01", kFirstJanuary2017},
                  {"AD 2017/01/01", kFirstJanuary2017},  // no era holds "AD": offset 0
                  {heisei + "29/01/01", kFirstJanuary2017},
                  {" \t" + heisei + " 29/01/01", kFirstJanuary2017},
                  {"Sho 92/1/1", kFirstJanuary2017},
                  {"Showa 2017/01/01", 745827},  // 3942: the offset applies to four digits too
              });
}

// No name is needed here: the offset of entry 0 goes to the year written, short or long, so 2017
// becomes 2017 + 1989 - 1 = 4005. A date without a year keeps the current one, 2024 for 12/31.
TEST_F(DateReader, AddsTheFirstErasOffsetUnderAPatternHoldingE) {
  records_.RegionalSettings.DatePattern = "ee/MM/dd";
  records_.RegionalSettings.EraTable[0] = {"\xA5\xAD\xA6\xA8", 1989};
  ExpectReads(system_, records_,
              {{"29/1/1", kFirstJanuary2017}, {"2017/1/1", 768838}, {"12/31", 45657}});
  records_.RegionalSettings.EraTable[0].YearOffset = 0;
  ExpectReads(system_, records_, {{"17/1/1", kFirstJanuary2017}});  // the two-digit rule instead
  records_.RegionalSettings.EraTable[0].YearOffset = -1;
  ExpectReads(system_, records_, {{"17/1/1", kFirstJanuary2017}});
}

// The offset is subtracted whole, 4350 - 2333 = 2017, and 50 reads as 4350 does. The value and not
// the digit count makes a year short here, so 0050 is treated like 50. 2017 - 2333 is below year 1
// and fails.
TEST_F(DateReader, AppliesTheKoreanEraRule) {
  records_.SystemLocale.PrimaryLanguage = 18;
  records_.RegionalSettings.DatePattern = "eeee/MM/dd";
  records_.RegionalSettings.EraTable[0] = {"K", 2333};
  ExpectReads(system_, records_,
              {{"4350/1/1", kFirstJanuary2017},
               {"50/1/1", kFirstJanuary2017},
               {"0050/1/1", kFirstJanuary2017},
               {"2017/1/1", std::nullopt}});
}

// After the date the cursor moves on word by word to a mark from the settings, and the time is
// read from there. Without a mark it runs to the end of the text, and the reading still succeeds
// with the date alone, even where 10:30 stands in the text.
TEST_F(DateReader, WeekdayRuleCarriesTheCursorToATimeWithAMark) {
  UseCodePage950();
  records_.RegionalSettings.DatePattern = "yyyy/M/d ddd";
  records_.RegionalSettings.TimePattern = "h:mm";
  const std::string sunday = "\xAC\x50\xB4\xC1\xA4\xE9";  // 星期日
  ExpectReads(system_, records_,
              {
                  {"2017/1/1", kFirstJanuary2017},
                  {"2017/1/1 " + sunday + " " + kAmText + " 10:30", kFirstJanuary2017 + 0.4375},
                  {"2017/1/1 " + sunday + " " + kPmText + "1:00", kFirstJanuary2017 + 13.0 / 24},
                  {"2017/1/1 " + sunday + " 10:30", kFirstJanuary2017},
                  {"2017/1/1 10:30", kFirstJanuary2017},
              });
  records_.RegionalSettings.TimePattern = "0h:mm";  // begins with a digit: skip to the next digit
  ExpectReads(system_, records_, {{"2017/1/1 " + sunday + " 10:30", kFirstJanuary2017 + 0.4375}});
  records_.RegionalSettings.TimePattern = "h:mm";
  records_.RegionalSettings.AmText = "";  // an empty mark stops the skip after the first word
  ExpectReads(system_, records_, {{"2017/1/1 word 10:30", kFirstJanuary2017 + 0.4375}});
  records_.SystemLocale.DbcsEnabled = false;  // the rule needs the double-byte locale
  ExpectReads(system_, records_, {{"2017/1/1 " + sunday + " 10:30", std::nullopt}});
}

// A bytewise search for the first digit would cut the era name at its second byte. By whole
// characters the name is A4 31 and the year 29, giving 29 + 1989 - 1 = 2017.
TEST_F(DateReader, NeverTakesASecondByteForADigitOrAnE) {
  UseCodePage950();
  records_.RegionalSettings.DatePattern = "g\xA4\x65 yyyy/M/d";  // second byte 65 is "e"
  records_.RegionalSettings.EraTable[0] = {"\xA4\x31", 1989};    // second byte 31 is "1"
  // The literal is split because a hex escape takes in all the hex digits that follow it.
  ExpectReads(system_, records_,
              {{"\xA4\x31"
                "29/1/1",
                kFirstJanuary2017}});
  records_.RegionalSettings.DatePattern = "\xA4\x65yy/M/d";  // no e at a character boundary
  ExpectReads(system_, records_, {{"2017/1/1", kFirstJanuary2017}});
  records_.SystemLocale.DbcsEnabled = false;
  ExpectReads(system_, records_, {{"2017/1/1", 768838}});  // single-byte: the 65 is an e
}

}  // namespace
