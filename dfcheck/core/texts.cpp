#include "dfcheck/core/texts.h"

#include <iterator>
#include <vector>

#include "dfcheck/core/texts_of_language.h"

namespace dfcheck {
namespace {

struct CalendarNames {
  std::string_view english, chinese;
};

// CAL_GREGORIAN (1) to CAL_UMALQURA (23); 13 names no calendar.
constexpr CalendarNames kCalendars[] = {
    {"", ""},
    {"Gregorian", "西曆"},
    {"Gregorian, US English", "西曆（美式英文）"},
    {"Japanese Emperor Era", "日本年號"},
    {"Taiwan", "中華民國曆"},
    {"Korean Tangun Era", "韓國檀紀"},
    {"Hijri", "回曆"},
    {"Thai Buddhist", "泰國佛曆"},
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

}  // namespace

std::string_view TextOf(Language language, Text text) {
  return language == Language::English ? EnglishText(text) : ChineseText(text);
}

std::string Say(Language language, Text text, std::initializer_list<std::string_view> values) {
  const std::string_view pattern = TextOf(language, text);
  const std::vector<std::string_view> given(values);
  std::string said;
  for (std::size_t at = 0; at < pattern.size();) {
    if (pattern[at] == '{' && at + 2 < pattern.size() && pattern[at + 2] == '}') {
      const auto index = static_cast<std::size_t>(pattern[at + 1] - '0');
      if (index < given.size()) said += given[index];
      at += 3;
      continue;
    }
    said += pattern[at++];
  }
  return said;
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

}  // namespace dfcheck
