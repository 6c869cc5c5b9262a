/*
 * Checks the quoting that keeps an outside value on one line and in reading order: quotes,
 * backslashes, control characters and direction marks become escapes, and other characters pass as
 * they are.
 */
#include "dfcheck/core/quoted.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Quoted, QuotesValuesSoThatTheyCannotBreakOrReorderTheLine) {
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

// The limit counts characters of the value, not its bytes or the length of its escapes: at limit
// 1, three newlines give one escape and a four-byte emoji passes whole. The dots stand outside the
// quotes, and only where something was cut.
TEST(Quoted, CutsALongValueAfterWholeCharacters) {
  const struct {
    std::string text;
    std::size_t limit;
    std::string expected;
  } kCases[] = {
      {"--fix", 5, R"("--fix")"},
      {"--fixed", 5, R"("--fix"...)"},
      {"", 0, R"("")"},
      {"ab", 0, R"(""...)"},
      {"\xE5\xB9\xB4\xE5\xB9\xB4\xE5\xB9\xB4", 2, "\"\xE5\xB9\xB4\xE5\xB9\xB4\"..."},  // 年年年
      {"\n\n\n", 1, R"("\u000a"...)"},
      {"\xF0\x9F\x98\x80!", 1, "\"\xF0\x9F\x98\x80\"..."},  // an emoji is one character
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(dfcheck::Quoted(c.text, c.limit), c.expected);
  }
}

}  // namespace
