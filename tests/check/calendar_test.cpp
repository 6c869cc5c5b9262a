/*
 * Checks day values against civil dates, first at chosen values and both ends of the range, then
 * for each day of the years 1 to 9999.
 */
#include "check/calendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The fraction is cut towards zero, so -1.25 is still day -1, 1899-12-29; rounding down would give
// the 28th.
TEST(Calendar, GivesTheDayOfAValue) {
  const struct {
    DateValue value;
    CivilDate day;
  } kCases[] = {
      {-693593, {1, 1, 1}},   {-693593.75, {1, 1, 1}}, {-1.25, {1899, 12, 29}},
      {-0.5, {1899, 12, 30}}, {0, {1899, 12, 30}},     {0.99, {1899, 12, 30}},
      {60, {1900, 2, 28}},    {61, {1900, 3, 1}},      {36585, {2000, 2, 29}},
      {42736, {2017, 1, 1}},  {-322507, {1017, 1, 1}}, {740713, {3928, 1, 1}},
      {768838, {4005, 1, 1}}, {2958101, {9999, 1, 1}}, {2958465.999, {9999, 12, 31}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    CivilDate day;
    ASSERT_TRUE(CivilDateOf(c.value, day));
    EXPECT_EQ(day, c.day) << day.year << '-' << day.month << '-' << day.day;
  }
  CivilDate day;
  for (const DateValue outside : {-693594.0, -1e9, 2958466.0, 1e300, std::nan("")})
    EXPECT_FALSE(CivilDateOf(outside, day)) << outside;
}

TEST(Calendar, EveryDayRoundTrips) {
  CivilDate day;
  DateValue value = 0;
  // The day loop ends when MakeDateValue refuses a day, so the test needs no month lengths.
  for (std::int32_t year = 1; year <= 9999; ++year)
    for (std::int32_t month = 1; month <= 12; ++month)
      for (std::int32_t d = 1; MakeDateValue(year, month, d, value); ++d) {
        ASSERT_TRUE(CivilDateOf(value, day)) << value;
        ASSERT_EQ(day, (CivilDate{year, month, d})) << value;
      }
}

}  // namespace
