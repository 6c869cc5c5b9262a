#include "dfcheck/core/texts.h"

#include <iterator>
#include <vector>

#include "dfcheck/core/columns.h"
#include "dfcheck/core/utf8.h"

namespace dfcheck {
namespace {

struct CalendarNames {
  std::string_view english, chinese;
  // The era that the reader counts the text's years in, where it has a name of its own.
  std::string_view englishEra = {}, chineseEra = {};
};

// CAL_GREGORIAN (1) to CAL_UMALQURA (23); 13 names no calendar.
constexpr CalendarNames kCalendars[] = {
    {"", ""},
    {"Gregorian", "西曆"},
    {"Gregorian, US English", "西曆（美式英文）"},
    {"Japanese Emperor Era", "日本年號", "Reiwa", "令和"},
    {"Taiwan", "中華民國曆", "Minguo", "民國"},
    {"Korean Tangun Era", "韓國檀紀"},
    {"Hijri", "回曆"},
    {"Thai Buddhist", "泰國佛曆", "Buddhist Era", "佛曆"},
    {"Hebrew", "希伯來曆"},
    {"Gregorian, Middle East French", "西曆（中東法文）"},
    {"Gregorian, Arabic", "西曆（阿拉伯文）"},
    {"Gregorian, transliterated English", "西曆（英文音譯）"},
    {"Gregorian, transliterated French", "西曆（法文音譯）"},
    {"", ""},
    {"Japanese lunisolar", "日本陰陽曆"},
    {"Chinese lunisolar", "中國陰陽曆"},
    {"Saka", "印度國定曆"},
    {"Lunar ETO Chinese", "農曆干支（中文）"},
    {"Lunar ETO Korean", "農曆干支（韓文）"},
    {"Lunar ETO Rokuyou", "農曆六曜"},
    {"Korean lunisolar", "韓國陰陽曆"},
    {"Taiwan lunisolar", "臺灣陰陽曆"},
    {"Persian", "波斯曆"},
    {"Umm al-Qura", "烏姆庫拉曆"},
};

// Each row at its text's place.
constexpr bool InOrder() {
  for (int n = 0; n < kTextCount; ++n)
    if (static_cast<int>(kTexts[n].text) != n) return false;
  return true;
}
static_assert(InOrder(), "kTexts holds the texts in the order of Text");

}  // namespace

std::string_view TextAt(Language language, Text text) { return TableText(language, text); }

std::string Render(Language language, std::string_view pattern, const std::string_view* names,
                   const std::string_view* values, std::size_t count) {
  std::string said;
  for (std::size_t at = 0;;) {
    const std::size_t open = pattern.find('{', at);
    const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
    if (close == std::string_view::npos) {
      said += pattern.substr(at);
      return language == Language::TraditionalChinese ? ChineseSpaced(said) : said;
    }
    said += pattern.substr(at, open - at);
    const std::string_view hole = pattern.substr(open + 1, close - open - 1);
    for (std::size_t n = 0; n < count; ++n)
      if (names[n] == hole) said += values[n];
    at = close + 1;
  }
}

bool IsKnownCalendar(int calendarType) {
  return calendarType > 0 && calendarType < static_cast<int>(std::size(kCalendars)) &&
         !kCalendars[calendarType].english.empty();
}

std::string_view CalendarName(Language language, int calendarType) {
  if (!IsKnownCalendar(calendarType)) return language == Language::English ? "unknown" : "未知";
  const CalendarNames& names = kCalendars[calendarType];
  return language == Language::English ? names.english : names.chinese;
}

std::string_view EraName(Language language, int calendarType) {
  if (!IsKnownCalendar(calendarType)) return CalendarName(language, calendarType);
  const CalendarNames& names = kCalendars[calendarType];
  const std::string_view era = language == Language::English ? names.englishEra : names.chineseEra;
  return era.empty() ? CalendarName(language, calendarType) : era;
}

std::string ChineseSpaced(std::string_view text) {
  // Full-width punctuation, and the arrows and marks of the Chinese texts.
  const auto punctuation = [](char32_t c) {
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFF0F) ||
           (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) ||
           (c >= 0xFF5B && c <= 0xFF65) || (c >= 0x2190 && c <= 0x21FF);
  };
  const auto chinese = [&punctuation](char32_t c) { return ColumnsOf(c) == 2 && !punctuation(c); };
  std::vector<char32_t> points;
  for (std::size_t at = 0; at < text.size();) points.push_back(NextCodePoint(text, at));
  std::string spaced;
  bool quoted = false;
  for (std::size_t n = 0; n < points.size(); ++n) {
    const char32_t c = points[n];
    if (c == U'"' && (n == 0 || points[n - 1] != U'\\')) quoted = !quoted;
    if (c == U' ' && !quoted && n > 0 && n + 1 < points.size()) {
      const char32_t before = points[n - 1], after = points[n + 1];
      if (punctuation(before) || punctuation(after) || (chinese(before) && chinese(after)))
        continue;
    }
    AppendUtf8(spaced, c);
  }
  return spaced;
}

}  // namespace dfcheck
