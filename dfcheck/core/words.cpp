#include "dfcheck/core/words.h"

#include "dfcheck/core/quoted.h"

namespace dfcheck {

std::string Joined(const std::vector<std::string>& parts, std::string_view between) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += between;
    text += part;
  }
  return text;
}

std::string Words::Quote(std::string_view value) const { return Quoted(value, limit); }

std::string Words::Calendar(std::int32_t calendarType) const {
  return Say<Text::Numbered>(Hole<"number">{std::to_string(calendarType)},
                             Hole<"name">{CalendarName(language, calendarType)});
}

std::string Words::Joined(const std::vector<std::string>& parts, Text between) const {
  return dfcheck::Joined(parts, TextOf(language, between));
}

}  // namespace dfcheck
