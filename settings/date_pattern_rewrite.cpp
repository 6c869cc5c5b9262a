/*
 * Rewrites a short date pattern in one pass from left to right, by one of two routes. The calendar
 * type of the thread's locale is asked first, and an era calendar takes precedence over the
 * language. Both routes copy double-byte characters as units, because a trail byte can have the
 * same value as a pattern letter. The lead bytes and the primary language come from records, so
 * LoadLocaleFacts has to fill them before RewriteDatePattern is called.
 */
#include "settings/date_pattern_rewrite.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "base/ascii.h"
#include "settings/calendars.h"
#include "settings/locale_items.h"

namespace {

// Only the text is folded, so letters must already be in folded form. pos must not exceed the
// text's size, or the subtraction wraps round.
bool StartsWithFolded(const std::string& text, std::size_t pos, std::string_view letters) {
  if (text.size() - pos < letters.size()) return false;
  for (std::size_t i = 0; i < letters.size(); ++i)
    if (FoldCase(text[pos + i]) != letters[i]) return false;
  return true;
}

// The byte length of the double-byte character at pos, as the system
// measures it, kept within the pattern.
std::size_t CharacterLength(platform::Platform& system, const std::string& pattern,
                            std::size_t pos) {
  const std::size_t length = system.CharLength(pattern, pos);
  // The lower bound of 1 makes the caller's loop advance even when the system answers 0. pos must
  // lie inside the pattern, so that the upper bound is at least 1 too.
  return std::clamp<std::size_t>(length, 1, pattern.size() - pos);
}

std::string RewriteForEraCalendar(platform::Platform& system, const TLeadByteSet& leadBytes,
                                  const std::string& pattern) {
  struct Rule {
    std::string_view letters;
    std::string_view replacement;
  };
  // The first match wins, so longer runs must stand before shorter ones: with "y" first, "yyyy"
  // would still give "eeee", but only letter by letter. A run of three, "yyy", matches "yy" and
  // then "y" and gives "eee". A single g matches no rule and is copied.
  static constexpr Rule kRules[] = {{"gg", "ggg"}, {"yyyy", "eeee"}, {"yy", "ee"}, {"y", "e"}};
  std::string result;
  std::size_t pos = 0;
  while (pos < pattern.size()) {
    if (IsLeadByte(leadBytes, pattern[pos])) {
      const std::size_t length = CharacterLength(system, pattern, pos);
      result.append(pattern, pos, length);
      pos += length;
      continue;
    }
    const auto rule = std::find_if(std::begin(kRules), std::end(kRules), [&](const Rule& r) {
      return StartsWithFolded(pattern, pos, r.letters);
    });
    if (rule != std::end(kRules)) {
      result += rule->replacement;
      pos += rule->letters.size();
    } else {
      result += pattern[pos++];
    }
  }
  return result;
}

std::string WithoutEraNames(const TLeadByteSet& leadBytes, const std::string& pattern) {
  std::string result;
  for (std::size_t pos = 0; pos < pattern.size(); ++pos) {
    const char c = pattern[pos];
    if (IsLeadByte(leadBytes, c)) {
      result += c;
      // The trail byte is taken without a test, so one equal to g survives. A lead byte that ends
      // the pattern is copied alone.
      if (pos + 1 < pattern.size()) result += pattern[++pos];
    } else if (c != 'g' && c != 'G') {
      result += c;
    }
  }
  return result;
}

}  // namespace

std::string RewriteDatePattern(platform::Platform& system, const TRegionalRecords& records,
                               const std::string& pattern) {
  // A locale that does not answer counts as Gregorian, so the decision passes to the language.
  const std::int32_t calendarType = LocaleNumber(system, system.GetThreadLocale(),
                                                 locale_item::kCalendarType, kCalendarGregorian);
  if (IsEraCalendar(calendarType))
    return RewriteForEraCalendar(system, records.LeadByteSet, pattern);
  const std::int32_t primary = records.SystemLocale.PrimaryLanguage;
  if (primary == language::kChinese || primary == language::kJapanese ||
      primary == language::kKorean)
    return WithoutEraNames(records.LeadByteSet, pattern);
  return pattern;
}
