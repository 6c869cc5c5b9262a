// Every text that dfcheck writes for people, in English and in Traditional
// Chinese; the JSON is for scripts and stays the same in both. What stays as
// typed in both languages: the names of registry values and options, and
// the leading word of the last line, Information or Error, as the window's
// dialogs are captioned.
//
// A text has holes, {name}, where its values go, and is said with a value
// for each hole by name; the compiler refuses a call that passes a hole the
// text does not have or leaves one out, and a text whose languages differ
// in their holes:
//   Say<Text::Kept>(language, Hole<"setting">{"sShortDate"}, Hole<"now">{now},
//                   Hole<"fixSet">{fixSet}, Hole<"before">{before})
// To add a text: name it in `Text` and give it its row at the same place in
// kTexts (texts_table.h), both languages with the same holes.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "dfcheck/core/texts_table.h"

namespace dfcheck {

enum class Language { English, TraditionalChinese };

inline constexpr int kTextCount = static_cast<int>(std::size(kTexts));

// The text in the language as the table holds it.
constexpr std::string_view TableText(Language language, Text text) {
  const TextRow& row = kTexts[static_cast<int>(text)];
  return language == Language::English ? row.english : row.chinese;
}

// The same, read at run time from texts.cpp's one copy of the table: every
// object whose code read kTexts would carry the table and a copy of every
// text, as Windows' objects merge no equal constants (some 16 KB each).
std::string_view TextAt(Language language, Text text);

// The text in the language, its holes as they stand; the compiler's checks
// of a text's holes read the table itself.
constexpr std::string_view TextOf(Language language, Text text) {
  return std::is_constant_evaluated() ? TableText(language, text) : TextAt(language, text);
}

// The name of a hole, as a template argument: Hole<"now">.
template <std::size_t N>
struct HoleName {
  char chars[N]{};
  constexpr HoleName(const char (&name)[N]) {  // NOLINT: implicit, from the literal
    for (std::size_t at = 0; at < N; ++at) chars[at] = name[at];
  }
  constexpr std::string_view View() const { return {chars, N - 1}; }
};

// The value for a hole, its own copy, so that a hole kept in a variable
// outlives the text it was made from.
template <HoleName name>
struct Hole {
  std::string value;
  Hole(std::string_view text) : value(text) {}  // NOLINT: implicit, as the value
};

// The next hole of text at or after `at`, without its braces, and `at`
// past it; empty where none is left.
constexpr std::string_view NextHole(std::string_view text, std::size_t& at) {
  const std::size_t open = text.find('{', at);
  const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
  if (close == std::string_view::npos) {
    at = text.size();
    return {};
  }
  at = close + 1;
  return text.substr(open + 1, close - open - 1);
}

// The text's holes in both languages are these names, each given once.
template <std::size_t N>
constexpr bool HasExactlyTheHoles(Text text, const std::array<std::string_view, N>& names) {
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = i + 1; j < N; ++j)
      if (names[i] == names[j]) return false;
  for (const Language language : {Language::English, Language::TraditionalChinese}) {
    const std::string_view pattern = TextOf(language, text);
    bool seen[N + 1]{};
    for (std::size_t at = 0; at < pattern.size();) {
      const std::string_view hole = NextHole(pattern, at);
      if (hole.empty()) break;
      std::size_t found = 0;
      while (found < N && names[found] != hole) ++found;
      if (found == N) return false;
      seen[found] = true;
    }
    for (std::size_t i = 0; i < N; ++i)
      if (!seen[i]) return false;
  }
  return true;
}

// The holes named fill text's holes exactly, in both languages.
template <Text text, HoleName... names>
concept Fills = HasExactlyTheHoles(text,
                                   std::array<std::string_view, sizeof...(names)>{names.View()...});

// The pattern with each hole replaced by its value, which is not read
// again; in Chinese, spaced by its one rule (ChineseSpaced).
std::string Render(Language language, std::string_view pattern, const std::string_view* names,
                   const std::string_view* values, std::size_t count);

// The text in the language, each hole filled by name.
//   Say<Text::ReasonLine>(Language::English, Hole<"reason">{"x"}) == "Reason: x"
template <Text text, HoleName... names>
requires Fills<text, names...> std::string Say(Language language, const Hole<names>&... holes) {
  const std::array<std::string_view, sizeof...(names)> given{names.View()...};
  const std::array<std::string_view, sizeof...(names)> values{std::string_view(holes.value)...};
  return Render(language, TextOf(language, text), given.data(), values.data(), given.size());
}

// A Chinese text spaced by one rule: a space between Chinese and Latin
// letters, digits or a quoted value, none beside full-width punctuation nor
// between two Chinese characters. Quoted values stay as they are.
//   ChineseSpaced("為 西曆（1） 改為 \"y 年\"") == "為西曆（1）改為 \"y 年\""
std::string ChineseSpaced(std::string_view text);

// The name of a Windows calendar by its iCalendarType number: 1
// "Gregorian" or "西曆"; a number that names no calendar gives "unknown".
std::string_view CalendarName(Language language, int calendarType);
// The number names a calendar that Windows defines.
bool IsKnownCalendar(int calendarType);
// The name of the era that the calendar counts years in: 4 "Minguo" or
// "民國"; the calendar's own name where its era has none of its own.
std::string_view EraName(Language language, int calendarType);

}  // namespace dfcheck
