/*
 * Pins down how YearFirstPattern rebuilds a date pattern as year, month and day joined by slashes,
 * for single-byte text and then for text with lead bytes.
 */
#include "dfcheck/core/year_first_pattern.h"

#include <gtest/gtest.h>

#include "settings/regional_settings.h"

namespace {

using dfcheck::YearFirstPattern;

// Quoted letters and weekday names lend no width: "dddd, MMMM d, yyyy" takes its day from the lone
// d, and its four-letter month shrinks to MM.
TEST(YearFirstPattern, KeepsTheUsersWidthsInYearMonthDayOrder) {
  const struct {
    const char* pattern;
    const char* expected;
  } kCases[] = {
      {"M/d/yyyy", "yyyy/M/d"},     {"dd.MM.yy", "yy/MM/dd"},
      {"m/d/yy", "yy/M/d"},         {"y/M/d", "yy/M/d"},
      {"yyy-M-d", "yyyy/M/d"},      {"dddd, MMMM d, yyyy", "yyyy/MM/d"},
      {"'d' 'M' yy", "yy/MM/dd"},   {"'unclosed d", "yyyy/MM/dd"},
      {"", "yyyy/MM/dd"},           {"gg y/M/d", "yy/M/d"},
      {"DD/mm/YYYY", "yyyy/MM/dd"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(YearFirstPattern({}, c.pattern), c.expected);
  }
}

TEST(YearFirstPattern, PassesOverDoubleByteCharacters) {
  TLeadByteSet leadBytes;
  leadBytes.set(0xA4);
  // The trail byte 0x64 is also ASCII d, so reading byte by byte would find a day field that isn't
  // there.
  EXPECT_EQ(YearFirstPattern(leadBytes, "\xA4\x64 M/d/yyyy"), "yyyy/M/d");
  // Cut short after a lead byte.
  EXPECT_EQ(YearFirstPattern(leadBytes, "yyyy/M/d\xA4"), "yyyy/M/d");
}

}  // namespace
