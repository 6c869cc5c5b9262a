/*
 * Tests the scanning steps that work on a text and a cursor: numbers, single characters, words,
 * and moves by whole characters. The results checked are the value or flag and also where the
 * cursor stops, on failure too, since the next step starts there. Double-byte rules are off until
 * a test calls UseCodePage950.
 */
#include "check/text_scan.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/check/reader_fixture.h"

namespace {

using TextScan = ReaderTest;

// The value is compared after each digit: 20170 goes 2, 20, 201, 2017 and stops before the last 0.
// The largest result is therefore 9999, which fits sixteen bits. Leading zeros count as digits, so
// 00002017 has eight.
TEST_F(TextScan, ReadNumberStopsOnceTheValueReaches1000) {
  const struct {
    const char* text;
    std::uint16_t value;
    std::uint8_t digits;
    Cursor after;
  } kCases[] = {
      {"2017", 2017, 4, 4},  {"20170", 2017, 4, 4}, {"00002017", 2017, 8, 8}, {"99999", 9999, 4, 4},
      {"10000", 1000, 4, 4}, {"01", 1, 2, 2},       {"  7/", 7, 1, 3},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Cursor pos = 0;
    std::uint16_t value = 0;
    std::uint8_t digits = 0;
    ASSERT_TRUE(ReadNumber(c.text, pos, value, digits));
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(digits, c.digits);
    EXPECT_EQ(pos, c.after);
  }
}

TEST_F(TextScan, ReadNumberFailsWithoutADigitButKeepsTheSpacesSkipped) {
  for (const std::string text : {"", "   ", "  -1", " \t1", "x"}) {
    SCOPED_TRACE(text);
    Cursor pos = 0;
    std::uint16_t value;
    // Starts at a wrong count to show that a failure also sets it to zero.
    std::uint8_t digits = 9;
    EXPECT_FALSE(ReadNumber(text, pos, value, digits));
    EXPECT_EQ(digits, 0);
    EXPECT_EQ(pos, text.find_first_not_of(' ') == std::string::npos ? text.size()
                                                                    : text.find_first_not_of(' '));
  }
}

// The zeros keep the value below 1000, so the scan goes through the whole text and the count
// wraps: 258 - 256 = 2.
TEST_F(TextScan, DigitCountIsKeptInEightBits) {
  const std::string text = std::string(256, '0') + "17";
  Cursor pos = 0;
  std::uint16_t value;
  std::uint8_t digits;
  ASSERT_TRUE(ReadNumber(text, pos, value, digits));
  EXPECT_EQ(value, 17);
  EXPECT_EQ(digits, 2);  // 258 digits
}

// A mismatch leaves the cursor behind the spaces, not where it began.
TEST_F(TextScan, MatchCharSkipsSpacesSoASpaceNeverMatches) {
  Cursor pos = 0;
  EXPECT_TRUE(MatchChar("  /x", pos, '/'));
  EXPECT_EQ(pos, 3u);
  pos = 0;
  EXPECT_FALSE(MatchChar("  x", pos, ' '));
  EXPECT_EQ(pos, 2u);
  pos = 0;
  EXPECT_FALSE(MatchChar("   ", pos, '/'));
  EXPECT_EQ(pos, 3u);
}

// An empty word is refused before spaces are skipped, while a word that does not match leaves the
// cursor behind them.
TEST_F(TextScan, MatchTextIgnoresCaseAndFailsOnAnEmptyWord) {
  Cursor pos = 0;
  EXPECT_TRUE(MatchText(system_, "  pm 1", pos, "PM"));
  EXPECT_EQ(pos, 4u);
  pos = 0;
  EXPECT_FALSE(MatchText(system_, "  p", pos, "PM"));  // the text ends first
  EXPECT_EQ(pos, 2u);
  pos = 0;
  EXPECT_FALSE(MatchText(system_, "  pm", pos, ""));
  EXPECT_EQ(pos, 0u);  // nothing skipped
  pos = 0;
  EXPECT_TRUE(MatchText(system_, kPmText + "10", pos, kPmText));
  EXPECT_EQ(pos, kPmText.size());
}

TEST_F(TextScan, SameTextNoCaseTakesTwoEmptyTextsAsEqual) {
  EXPECT_TRUE(SameTextNoCase(system_, "", ""));
  EXPECT_TRUE(SameTextNoCase(system_, "aM", "Am"));
  EXPECT_FALSE(SameTextNoCase(system_, "am", "a"));
  EXPECT_FALSE(SameTextNoCase(system_, "", "a"));
}

const std::string kDigitLikeSecondByte = "\xA4\x31";  // second byte is "1"
const std::string kELikeSecondByte = "\xA4\x65";      // second byte is "e"

// A4 31 is passed as one character and x as the next, so the digit found is the 7 at position 3
// and not the 31 at 1.
TEST_F(TextScan, SkipToDigitStepsOverDoubleByteCharactersWhole) {
  UseCodePage950();
  const std::string text = kDigitLikeSecondByte + "x7";
  Cursor pos = 0;
  SkipToDigit(system_, records_, text, pos);
  EXPECT_EQ(pos, 3u);
}

TEST_F(TextScan, SkipToDigitPassesANulInTheLeadByteSet) {
  UseCodePage950();
  records_.LeadByteSet.set(0);  // an odd code page range starting at 00
  // The length is given because a string built from the literal alone would end at the NUL.
  const std::string text(
      "x\0"
      "a7",
      4);
  Cursor pos = 0;
  SkipToDigit(system_, records_, text, pos);
  EXPECT_EQ(pos, 3u);
}

TEST_F(TextScan, NextCharPosStepsByCharacter) {
  const std::string text = kDigitLikeSecondByte + "x";
  EXPECT_EQ(NextCharPos(system_, records_, text, 0), 1u);  // double-byte rules off
  UseCodePage950();
  EXPECT_EQ(NextCharPos(system_, records_, text, 0), 2u);
  EXPECT_EQ(NextCharPos(system_, records_, text, 2), 3u);
}

// Whether a byte is a lead or a second byte depends on those before it, as A4 is both here, so
// positions count from the start of the text. In A4 65 followed by e, the match is at 2 and not at
// 1.
TEST_F(TextScan, FindAtCharBoundaryRejectsSecondBytes) {
  UseCodePage950();
  const struct {
    std::string haystack;
    std::string needle;
    std::optional<std::size_t> found;
  } kCases[] = {
      {"yyyy/MM/dd", "e", std::nullopt},
      {"eeee/MM/dd", "e", 0},
      {kELikeSecondByte + "yy/M/d", "e", std::nullopt},
      {kELikeSecondByte + "e/M/d", "e", 2},
      {"\xA4\xA4" + kELikeSecondByte, "e", std::nullopt},  // lead byte pair, then A4 65
      {"ab", "", std::nullopt},
      {"", "a", std::nullopt},
      {"Eee", "e", 1},  // case counts
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.haystack + " / " + c.needle);
    EXPECT_EQ(FindAtCharBoundary(records_, c.haystack, c.needle), c.found);
  }
  // The lead bytes stay set; this flag alone makes 65 at position 1 an e again.
  records_.SystemLocale.DbcsEnabled = false;
  EXPECT_EQ(FindAtCharBoundary(records_, kELikeSecondByte + "yy", "e"), 1u);
}

}  // namespace
