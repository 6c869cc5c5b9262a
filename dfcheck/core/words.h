// The words of one language, as every report of dfcheck's says them: the
// texts, the user's values quoted, calendars named, lists joined.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dfcheck/core/texts.h"

namespace dfcheck {

// The parts with `between` between each two.
//   Joined({"a", "b", "c"}, ", ") == "a, b, c"
std::string Joined(const std::vector<std::string>& parts, std::string_view between);

struct Words {
  Language language;
  std::size_t limit = std::string_view::npos;  // the user's values cut beyond it

  template <Text text, HoleName... names>
  requires Fills<text, names...> std::string Say(const Hole<names>&... holes)
  const { return dfcheck::Say<text>(language, holes...); }
  // A value of the user's, quoted and cut at the limit.
  std::string Quote(std::string_view value) const;
  // "4 (Taiwan)": a calendar by its number and name.
  std::string Calendar(std::int32_t calendarType) const;
  // The parts joined by the text `between`, one without holes.
  std::string Joined(const std::vector<std::string>& parts, Text between) const;
};

}  // namespace dfcheck
