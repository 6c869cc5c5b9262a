#include "dfcheck/report.h"

#include <gtest/gtest.h>

namespace {

TEST(Report, QuotesValuesSoThatTheyCannotBreakOrReorderTheLine) {
  const struct {
    std::string text, expected;
  } kCases[] = {
      {"M/d/yyyy", R"("M/d/yyyy")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"line\r\nnext", R"("line\u000d\u000anext")"},
      {"\x1B[2J", R"("\u001b[2J")"},
      {"d\xE2\x80\x8F/M", R"("d\u200f/M")"},          // right-to-left mark
      {"\xE2\x80\xAEgnp.exe", R"("\u202egnp.exe")"},  // right-to-left override
      {"\xC2\x85", R"("\u0085")"},                    // next line, a C1 control
      {"\xE5\xB9\xB4", "\"\xE5\xB9\xB4\""},           // 年 stays as it is
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(dfcheck::Quoted(c.text), c.expected);
  }
}

TEST(Report, NamesTheCalendars) {
  EXPECT_EQ(dfcheck::CalendarName(1), "Gregorian");
  EXPECT_EQ(dfcheck::CalendarName(5), "Korean Tangun Era");
  EXPECT_EQ(dfcheck::CalendarName(23), "Umm al-Qura");
  for (const int unknown : {0, -1, 13, 24, 99})
    EXPECT_EQ(dfcheck::CalendarName(unknown), "unknown");
}

}  // namespace
