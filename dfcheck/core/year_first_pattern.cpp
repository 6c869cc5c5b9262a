#include "dfcheck/core/year_first_pattern.h"

#include <cstddef>

#include "base/ascii.h"
#include "check/date_check.h"

namespace dfcheck {
namespace {

struct Widths {
  std::size_t year = 0, month = 0, day = 0;  // 0: not found yet
};

// Only the first run of each letter counts; names of days and months are not numbers.
void Take(Widths& widths, char letter, std::size_t run) {
  switch (letter) {
    case 'y':
      if (widths.year == 0) widths.year = run >= 3 ? 4 : 2;
      break;
    case 'm':
      if (widths.month == 0 && run <= 2) widths.month = run;
      break;
    case 'd':
      if (widths.day == 0 && run <= 2) widths.day = run;
      break;
    default: break;
  }
}

}  // namespace

std::string YearFirstPattern(const TLeadByteSet& leadBytes, const std::string& pattern) {
  Widths widths;
  std::size_t pos = 0;
  while (pos < pattern.size()) {
    const char c = pattern[pos];
    if (IsLeadByte(leadBytes, c)) {
      pos += 2;  // a trail byte can look like a letter
    } else if (c == '\'') {
      const std::size_t close = pattern.find('\'', pos + 1);
      pos = close == std::string::npos ? pattern.size() : close + 1;
    } else {
      const char letter = FoldCase(c);
      std::size_t run = 1;
      while (pos + run < pattern.size() && FoldCase(pattern[pos + run]) == letter) ++run;
      Take(widths, letter, run);
      pos += run;
    }
  }
  return std::string(widths.year == 0 ? 4 : widths.year, 'y') + kCheckedTextSep +
         std::string(widths.month == 0 ? 2 : widths.month, 'M') + kCheckedTextSep +
         std::string(widths.day == 0 ? 2 : widths.day, 'd');
}

}  // namespace dfcheck
