#include "settings/regional_settings.h"

#include <gtest/gtest.h>

#include "check/date_check.h"
#include "check/date_reader.h"
#include "tests/support/fixed_year.h"

namespace {

TEST(RegionalSettingsRecord, StartsWithValuesUnderWhichOnlyTimesRead) {
  RegionalSettings = TRegionalSettings{};
  SystemLocale = TSystemLocale{};
  LeadByteSet.reset();
  FixedYear year(2024);

  EXPECT_EQ(RegionalSettings.DateSep, '\0');
  EXPECT_EQ(RegionalSettings.TwoDigitYearWindow, 50);
  for (const TEraEntry& era : RegionalSettings.EraTable) {
    EXPECT_TRUE(era.Name.empty());
    EXPECT_EQ(era.YearOffset, 0);
  }
  EXPECT_EQ(SystemLocale.LocaleId, 0u);
  EXPECT_FALSE(SystemLocale.DbcsEnabled);
  EXPECT_TRUE(LeadByteSet.none());

  DateValue value;
  EXPECT_FALSE(TryTextToDateTime("2017/01/01", value));
  EXPECT_EQ(CheckDateFormat().kind, DialogKind::Error);
  ASSERT_TRUE(TryTextToDateTime("10", value));
  EXPECT_EQ(value, 10.0 / 24);
}

TEST(RegionalSettingsRecord, FallBacksFormAUsableMonthFirstSet) {
  RegionalSettings = TRegionalSettings{};
  RegionalSettings.DatePattern = "m/d/yy";
  RegionalSettings.DateSep = '/';
  RegionalSettings.TimeSep = ':';
  RegionalSettings.DecimalSep = '.';
  RegionalSettings.AmText = "am";
  RegionalSettings.PmText = "pm";
  RegionalSettings.TimePattern = "h:mm AMPM";
  FixedYear year(2024);

  DateValue value;
  ASSERT_TRUE(TryTextToDateTime("1/2/2017", value));
  EXPECT_EQ(value, 42737);
  EXPECT_FALSE(TryTextToDateTime("2017/01/01", value));
  ASSERT_TRUE(TryTextToDateTime("1/2/17 3:15 pm", value));
  EXPECT_EQ(value, 42737 + 15.25 / 24);
}

}  // namespace
