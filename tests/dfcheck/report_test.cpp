/*
 * Checks the names given to calendar numbers, where numbers without a calendar, such as 0, 13 and
 * 24, answer "unknown".
 */
#include "dfcheck/core/report.h"

#include <gtest/gtest.h>

namespace {

TEST(Report, NamesTheCalendars) {
  EXPECT_EQ(dfcheck::CalendarName(1), "Gregorian");
  EXPECT_EQ(dfcheck::CalendarName(5), "Korean Tangun Era");
  EXPECT_EQ(dfcheck::CalendarName(23), "Umm al-Qura");
  for (const int unknown : {0, -1, 13, 24, 99})
    EXPECT_EQ(dfcheck::CalendarName(unknown), "unknown");
}

}  // namespace
