// Every text of dfcheck's in both languages: each says what its values
// are, and the Chinese ones hold no English word but the names that are
// typed as they stand.
#include "dfcheck/core/texts.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "dfcheck/core/arguments.h"

namespace {

using dfcheck::Language;
using dfcheck::Text;

std::set<std::string_view> HolesOf(std::string_view text) {
  std::set<std::string_view> found;
  for (std::size_t at = 0; at < text.size();)
    if (const std::string_view hole = dfcheck::NextHole(text, at); !hole.empty())
      found.insert(hole);
  return found;
}

// The words of the text in Latin letters, but its holes, option names,
// which are typed as they stand, and the 0x of a hex number.
std::set<std::string> LatinWordsOf(std::string_view text) {
  std::string copy =
      std::regex_replace(std::string(text), std::regex(R"(\{[A-Za-z]+\}|--[a-z0-9-]+|0x)"), " ");
  std::set<std::string> found;
  const std::regex word("[A-Za-z]+");
  for (std::sregex_iterator it(copy.begin(), copy.end(), word), end; it != end; ++it)
    found.insert(it->str());
  return found;
}

TEST(Texts, EachTextInBothLanguagesHoldsTheSameValues) {
  for (int n = 0; n < dfcheck::kTextCount; ++n) {
    const auto text = static_cast<Text>(n);
    SCOPED_TRACE(n);
    const std::string_view english = dfcheck::TextOf(Language::English, text);
    const std::string_view chinese = dfcheck::TextOf(Language::TraditionalChinese, text);
    EXPECT_FALSE(english.empty());
    EXPECT_FALSE(chinese.empty());
    EXPECT_EQ(HolesOf(english), HolesOf(chinese)) << english << "\n" << chinese;
  }
}

TEST(Texts, NoChineseTextHoldsAnEnglishWordButTheNamesTypedAsTheyStand) {
  // Value names, the program's and the key's names, the leading word of the
  // last line, and what the user types: a language's name, a format.
  const std::set<std::string> kTyped{"sShortDate",  "sDate",
                                     "iDate",       "iCalendarType",
                                     "LocaleName",  "PreventUserOverrides",
                                     "dfcheck",     "DateFormatCheck",
                                     "Information", "Error",
                                     "Enter",       "JSON",
                                     "UTF",         "zh",
                                     "TW",          "en",
                                     "yyyy",        "mm",
                                     "dd",          "Windows",
                                     "R",           "intl",
                                     "cpl"};
  for (int n = 0; n < dfcheck::kTextCount; ++n) {
    const std::string_view chinese =
        dfcheck::TextOf(Language::TraditionalChinese, static_cast<Text>(n));
    for (const std::string& word : LatinWordsOf(chinese))
      EXPECT_TRUE(kTyped.count(word)) << "\"" << word << "\" in text " << n << ": " << chinese;
  }
  for (int calendar = 0; calendar <= 24; ++calendar)
    EXPECT_TRUE(LatinWordsOf(dfcheck::CalendarName(Language::TraditionalChinese, calendar)).empty())
        << calendar;
}

TEST(Texts, PutsEachValueInItsHoleByName) {
  using dfcheck::Hole;
  // Given in another order than the text's, and in each language's own order.
  EXPECT_EQ(dfcheck::Say<Text::Kept>(Language::English, Hole<"before">{"c"}, Hole<"fixSet">{"b"},
                                     Hole<"now">{"a"}, Hole<"setting">{"short date"}),
            "Left short date at a: you changed it since the fix (the fix set b; before it, it was "
            "c).");
  EXPECT_EQ(dfcheck::Say<Text::Kept>(Language::TraditionalChinese, Hole<"setting">{"簡短日期"},
                                     Hole<"now">{"a"}, Hole<"fixSet">{"b"}, Hole<"before">{"c"}),
            "保持簡短日期為 a：修正後您已自己改過（修正設定的是 b，修正前是 c）。");
  // A value is not read again for holes.
  EXPECT_EQ(dfcheck::Say<Text::ReasonLine>(Language::English, Hole<"reason">{"{reason}"}),
            "Reason: {reason}");
}

// The names of the registry's values are for the helpdesk: each stands in
// parentheses after the name that Windows shows, never as a word of the text.
TEST(Texts, NameRegistryValuesOnlyInParenthesesAfterWindowsName) {
  const std::regex name(
      "sShortDate|iCalendarType|sDate|iDate|LocaleName|PreventUserOverrides|sLongDate");
  const std::regex inParentheses("[(（](sShortDate|iCalendarType|sDate|iDate|LocaleName)[)）]");
  for (int n = 0; n < dfcheck::kTextCount; ++n)
    for (const Language language : {Language::English, Language::TraditionalChinese}) {
      const std::string text(dfcheck::TextOf(language, static_cast<Text>(n)));
      const std::string outside = std::regex_replace(text, inParentheses, "()");
      EXPECT_FALSE(std::regex_search(outside, name)) << "text " << n << ": " << text;
    }
}

// One rule for spaces in Chinese: between Chinese and Latin text, and
// nowhere beside full-width punctuation or between Chinese characters; a
// quoted value of the user's stays as it is.
TEST(Texts, SpacesChineseByOneRule) {
  const struct {
    const char* given;
    const char* spaced;
  } kCases[] = {
      {"已把曆法類型（iCalendarType）由 中華民國曆（4） 改為 西曆（1）",
       "已把曆法類型（iCalendarType）由中華民國曆（4）改為西曆（1）"},
      {"簡短日期 \"yyyy 年 M 月\" 把月 放在最前面", "簡短日期 \"yyyy 年 M 月\" 把月放在最前面"},
      {"執行 dfcheck --fix ，或", "執行 dfcheck --fix，或"},
      {"民國 2017 年", "民國 2017 年"},
  };
  for (const auto& c : kCases) EXPECT_EQ(dfcheck::ChineseSpaced(c.given), c.spaced);
}

// A call that passes a hole the text does not have, leaves one out, or
// gives one twice does not compile.
static_assert(dfcheck::Fills<Text::Kept, "setting", "now", "fixSet", "before">);
static_assert(!dfcheck::Fills<Text::Kept, "setting", "now", "fixSet">);
static_assert(!dfcheck::Fills<Text::Kept, "setting", "now", "fixSet", "before", "was">);
static_assert(!dfcheck::Fills<Text::Kept, "setting", "now", "fixSet", "fixSet">);
static_assert(dfcheck::Fills<Text::Usage>);
static_assert(!dfcheck::Fills<Text::Usage, "why">);

// Numbers on both sides of the known range and the gap at 13 give the word for unknown in each
// language.
TEST(Texts, NamesTheCalendars) {
  const struct {
    int type;
    const char* english;
    const char* chinese;
  } kCases[] = {
      {1, "Gregorian", "西曆"},
      {3, "Japanese Emperor Era", "日本年號"},
      {4, "Taiwan", "中華民國曆"},
      {5, "Korean Tangun Era", "韓國檀紀"},
      {23, "Umm al-Qura", "烏姆庫拉曆"},
      {13, "unknown", "未知"},
      {0, "unknown", "未知"},
      {-1, "unknown", "未知"},
      {24, "unknown", "未知"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(dfcheck::CalendarName(Language::English, c.type), c.english);
    EXPECT_EQ(dfcheck::CalendarName(Language::TraditionalChinese, c.type), c.chinese);
    // The expected answer follows from the English name. The std::string makes this a comparison
    // of text; two plain char pointers would compare addresses.
    EXPECT_EQ(dfcheck::IsKnownCalendar(c.type), std::string(c.english) != "unknown");
  }
}

// The low ten bits of the identifier name the language and the rest the region or script: 0x0404
// and 0x0804 both have 0x004, Chinese, in the low bits. The whole number must therefore decide,
// and anything not in traditional script, 0 included, gets English.
TEST(Texts, ChineseIsTheLanguageOfAUserInterfaceInTraditionalScript) {
  const struct {
    std::uint16_t languageId;
    Language language;
  } kCases[] = {
      {0x0404, Language::TraditionalChinese},  // zh-TW
      {0x0C04, Language::TraditionalChinese},  // zh-HK
      {0x1404, Language::TraditionalChinese},  // zh-MO
      {0x7C04, Language::TraditionalChinese},  // zh-Hant
      {0x0804, Language::English},             // zh-CN
      {0x1004, Language::English},             // zh-SG
      {0x0409, Language::English},             // en-US
      {0x0411, Language::English},             // ja-JP
      {0x0000, Language::English},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(dfcheck::LanguageOfUserInterface(c.languageId), c.language) << c.languageId;
}

}  // namespace
