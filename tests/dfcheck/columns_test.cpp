// Lines for an 80-column console, a Chinese character taking two columns.
#include "dfcheck/core/columns.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Columns, CountsAChineseCharacterAsTwo) {
  EXPECT_EQ(dfcheck::ColumnsOf("abc"), 3u);
  EXPECT_EQ(dfcheck::ColumnsOf("簡短日期（sShortDate）："), 24u);
  EXPECT_EQ(dfcheck::ColumnsOf("\"M/d/yyyy\" → \"yyyy/M/d\""), 24u);
}

// Broken at a space or between Chinese characters, never inside a quoted
// value, a 「name」, a name with its （registry name）, or a command with its
// options; what is wider than a line stays whole.
TEST(Columns, WrapsAtEightyColumnsNeverInsideAValueOrAName) {
  const std::string a40(40, 'a'), b39(39, 'b');
  const struct {
    std::string line, wrapped;
  } kCases[] = {
      {a40 + " " + b39, a40 + " " + b39},
      {a40 + " " + b39 + "b", a40 + "\n  " + b39 + "b"},
      {a40 + " \"x y " + b39 + "\"", a40 + "\n  \"x y " + b39 + "\""},
      {a40 + a40 + " run dfcheck --undo --force now",
       a40 + a40 + "\n  run dfcheck --undo --force now"},
      {std::string(60, 'a') + " run dfcheck --undo --force now",
       std::string(60, 'a') + " run\n  dfcheck --undo --force now"},
      {std::string(42, 'a') + " 在「格式」索引標籤按「其他設定」，再到",
       std::string(42, 'a') + " 在「格式」索引標籤按「其他設定」，\n  再到"},
      {std::string(70, 'a') + " 曆法類型（iCalendarType）",
       std::string(70, 'a') + "\n  曆法類型（iCalendarType）"},
      {std::string(90, 'a'), std::string(90, 'a')},
      {"  --fix " + std::string(80, 'c'), "  --fix\n    " + std::string(80, 'c')},
  };
  for (const auto& c : kCases) EXPECT_EQ(dfcheck::Wrapped(c.line), c.wrapped) << c.line;
}

TEST(Columns, ForAConsoleKeepsTheLastLineWholeWhereAsked) {
  const std::string longLine = std::string(50, 'a') + " " + std::string(50, 'b');
  const std::string wrapped = std::string(50, 'a') + "\n  " + std::string(50, 'b');
  EXPECT_EQ(dfcheck::ForConsole(longLine + "\n" + longLine + "\n", true),
            wrapped + "\n" + longLine + "\n");
  EXPECT_EQ(dfcheck::ForConsole(longLine + "\n" + longLine + "\n", false),
            wrapped + "\n" + wrapped + "\n");
  EXPECT_EQ(dfcheck::ForConsole("", true), "");
}

}  // namespace
