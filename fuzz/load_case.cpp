#include "fuzz/load_case.h"

#include <algorithm>
#include <vector>

#include "tests/crosscheck/case_lines.h"

namespace {

void SetCodePage(std::string_view value, FakeLocale& locale) {
  std::uint32_t codePage = 0;
  std::string_view ranges;
  if (!ParseNumber(FirstWord(value, ranges), codePage)) return;
  std::vector<FakeLocale::LeadByteRange> pairs;
  while (!ranges.empty()) {
    FakeLocale::LeadByteRange pair{};
    if (ParseByteRange(FirstWord(ranges, ranges), pair.first, pair.last)) pairs.push_back(pair);
  }
  locale.SetCodePage(codePage, pairs);
}

}  // namespace

LoadCase ParseLoadCase(std::string_view lines, FakeLocale& locale) {
  LoadCase c;
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::vector<std::string>> calendars;

  ForEachCaseLine(lines, [&](std::string_view key, std::string_view value) {
    std::string_view rest;
    const std::string_view first = FirstWord(value, rest);
    if (key == "platform") {
      ParseNumber(value, locale.platformId);
    } else if (key == "threadlocale") {
      ParseNumber(value, locale.threadLocale, 0, 0xFFFFFFFF, 16);
    } else if (key == "userlocale") {
      ParseNumber(value, locale.userDefaultLocale, 0, 0xFFFFFFFF, 16);
    } else if (key == "reload") {
      c.reload = value == "1";
    } else if (key == "acp") {
      ParseNumber(value, locale.ansiCodePage);
    } else if (key == "item") {
      std::uint32_t item = 0;
      if (!ParseNumber(first, item, 0, 0xFFFFFFFF, 16)) return;
      // An item's text cannot hold a NUL: GetLocaleInfoA ends it there.
      const std::string text = Unescape(rest);
      c.items[item] = text.substr(0, text.find('\0'));
      locale.Answer(item, c.items[item]);
    } else if (key == "codepage") {
      SetCodePage(value, locale);
    } else if (key == "calendar") {
      std::uint32_t calendar = 0;
      std::uint32_t calType = 0;
      std::string_view text;
      if (!ParseNumber(first, calendar) || !ParseNumber(FirstWord(rest, text), calType)) return;
      const std::string unescaped = Unescape(text);
      calendars[{calendar, calType}].push_back(unescaped.substr(0, unescaped.find('\0')));
    } else if (key == "stringtype") {
      std::uint8_t byte = 0;
      std::uint16_t type = 0;
      if (ParseHexByte(first, byte) && ParseNumber(rest, type)) locale.SetStringType(byte, type);
    } else if (key == "stringtypes") {
      locale.stringTypesFail = value == "fail";
    } else if (key == "metric") {
      int index = 0;
      int metric = 0;
      if (ParseNumber(first, index) && ParseNumber(rest, metric))
        locale.SetSystemMetric(index, metric);
    }
  });
  for (auto& [calendar, values] : calendars)
    locale.SetCalendar(calendar.first, calendar.second, std::move(values));
  return c;
}

LoadCase ParseLoadInput(const std::uint8_t* data, std::size_t size, FakeLocale& locale) {
  return ParseLoadCase(std::string_view(reinterpret_cast<const char*>(data), size), locale);
}
