/*
 * Fixes how the reader behaves at two starting points: records as constructed, and records filled
 * by hand with a month-first pattern and English marks. The first can read a time but no date; the
 * second reads dates and times together.
 */
#include "settings/regional_settings.h"

#include <gtest/gtest.h>

#include "check/date_check.h"
#include "check/date_reader.h"
#include "tests/support/fixed_year.h"

namespace {

TEST(RegionalSettingsRecord, StartsWithValuesUnderWhichOnlyTimesRead) {
  const TRegionalRecords records;
  FixedYear year(2024);

  EXPECT_EQ(records.RegionalSettings.DateSep, '\0');
  EXPECT_EQ(records.RegionalSettings.TwoDigitYearWindow, 50);
  for (const TEraEntry& era : records.RegionalSettings.EraTable) {
    EXPECT_TRUE(era.Name.empty());
    EXPECT_EQ(era.YearOffset, 0);
  }
  EXPECT_EQ(records.SystemLocale.LocaleId, 0u);
  EXPECT_FALSE(records.SystemLocale.DbcsEnabled);
  EXPECT_TRUE(records.LeadByteSet.none());

  DateValue value;
  EXPECT_FALSE(TryTextToDateTime(year, records, "2017/01/01", value));
  EXPECT_EQ(CheckDateFormat(year, records).kind, DialogKind::Error);
  // A lone number needs no separator and is taken as an hour: 10 gives 10/24 of a day.
  ASSERT_TRUE(TryTextToDateTime(year, records, "10", value));
  EXPECT_EQ(value, 10.0 / 24);
}

TEST(RegionalSettingsRecord, FallBacksFormAUsableMonthFirstSet) {
  TRegionalRecords records;
  records.RegionalSettings.DatePattern = "m/d/yy";
  records.RegionalSettings.DateSep = '/';
  records.RegionalSettings.TimeSep = ':';
  records.RegionalSettings.DecimalSep = '.';
  records.RegionalSettings.AmText = "am";
  records.RegionalSettings.PmText = "pm";
  records.RegionalSettings.TimePattern = "h:mm AMPM";
  FixedYear year(2024);

  DateValue value;
  ASSERT_TRUE(TryTextToDateTime(year, records, "1/2/2017", value));
  EXPECT_EQ(value, 42737);
  EXPECT_FALSE(TryTextToDateTime(year, records, "2017/01/01", value));
  // With the window of 50, 17 is 2017, so the day is 42737, and 3:15 pm adds 15.25 hours.
  ASSERT_TRUE(TryTextToDateTime(year, records, "1/2/17 3:15 pm", value));
  EXPECT_EQ(value, 42737 + 15.25 / 24);
}

}  // namespace
