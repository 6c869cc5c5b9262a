/*
 * Checks RewriteDatePattern row by row, each with a new fake locale and new records. In the rows,
 * calendar types 3, 4 and 5 turn year letters into "e" and lengthen "gg" to "ggg", while with
 * other types the language decides whether era letters are dropped. The second test repeats this
 * with double-byte characters in the pattern.
 */
#include <optional>

#include "settings/date_pattern_rewrite.h"
#include "tests/settings/settings_fixture.h"

namespace {

using DatePatternRewrite = SettingsTest;

// Language 9 keeps its era letters in the rows of type 1, so the changes expected in the kAny rows
// come from the calendar type alone.
constexpr std::int32_t kAny = 9;

TEST_F(DatePatternRewrite, FollowsTheCalendarTypeAndTheLanguage) {
  const struct {
    std::optional<std::string> calendarType;  // nullopt: unanswered
    std::int32_t language;
    std::string pattern, expected;
  } kCases[] = {
      {"3", kAny, "gg y/M/d", "ggg e/M/d"},
      {"3", kAny, "yyyy/MM/dd", "eeee/MM/dd"},
      {"3", kAny, "yy/MM/dd", "ee/MM/dd"},
      {"4", kAny, "yyy/M/d", "eee/M/d"},
      {"5", kAny, "GG YYYY/M/d", "ggg eeee/M/d"},
      {"5", kAny, "gG yY/M/d", "ggg ee/M/d"},
      {"3", kAny, "g y", "g e"},
      {"3", kAny, "ggg", "gggg"},
      {"3", kAny, "yyyyy", "eeeee"},
      {"3", 17, "", ""},
      {"1", 4, "gg yyyy/M/d", " yyyy/M/d"},
      {"1", 17, "Gg yyyy/M/d", " yyyy/M/d"},
      {"1", 18, "yyyy. M. d.", "yyyy. M. d."},
      {"1", 9, "yyyy/MM/dd", "yyyy/MM/dd"},
      {"1", 9, "gg yyyy/M/d", "gg yyyy/M/d"},
      {"2", 4, "ggyyyy", "yyyy"},
      {std::nullopt, 4, "ggyyyy", "yyyy"},
      {"calendar", 4, "ggyyyy", "yyyy"},
      {std::nullopt, 9, "ggyyyy", "ggyyyy"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.calendarType.value_or("unanswered") + " " + c.pattern);
    FakeLocale locale;
    // A nullopt row leaves the item unanswered. It expects the same as the text "calendar", which
    // is no number: for language 4, "ggyyyy" becomes "yyyy".
    if (c.calendarType) locale.Answer(locale_item::kCalendarType, *c.calendarType);
    TRegionalRecords records;
    records.SystemLocale.PrimaryLanguage = c.language;
    EXPECT_EQ(RewriteDatePattern(locale, records, c.pattern), c.expected);
  }
}

// A trail byte of code page 950 can be a letter: "\xA4g" is one character,
// never an era or a year letter.
TEST_F(DatePatternRewrite, LeavesDoubleByteCharactersWhole) {
  const struct {
    const char* calendarType;
    std::string pattern, expected;
  } kCases[] = {
      {"4", "\xA4gyyyy\xA4y",
       "\xA4g"
       "eeee\xA4y"},
      {"4", "\xA4gg",
       "\xA4g"
       "g"},
      {"4", "yyyy\xA4", "eeee\xA4"},  // a lead byte at the end stands alone
      {"1", "gg\xA4gyyyy\xA4G", "\xA4gyyyy\xA4G"},
      {"1", "\xA4", "\xA4"},
      {"1", "Gyyyy\xA4", "yyyy\xA4"},
      {"1", "\xB0g", "\xB0"},  // not a lead byte here
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pattern);
    FakeLocale locale;
    locale.Answer(locale_item::kCalendarType, c.calendarType);
    TRegionalRecords records;
    records.SystemLocale.PrimaryLanguage = 4;
    // Only 0xA4 is a lead byte here. In "\xA4gg" the first g is therefore a trail byte and the
    // second a lone g, which stays; after \xB0 the g is an era letter, and type 1 with language 4
    // drops it.
    records.LeadByteSet.set(0xA4);
    EXPECT_EQ(RewriteDatePattern(locale, records, c.pattern), c.expected);
  }
}

}  // namespace
