// One call of the date-time reader written down: the records it reads, the
// current year and the text. The reader fuzz target decodes its input as a
// case, and the cross-check reads a corpus of them in both builds.
//
// A case is lines of "key value" (the value is everything after the first
// space, trailing spaces included); \xHH stands for any byte and \\ for a
// backslash. Missing keys keep the settings' fall-backs; unknown keys and
// values that do not parse are passed over. A corpus file holds cases
// separated by blank lines.
//
//   pattern yyyy/MM/dd      DatePattern
//   datesep /               DateSep (likewise timesep, decimalsep); empty: NUL
//   am AM                   AmText (likewise pm, timepattern)
//   window 50               TwoDigitYearWindow
//   year 2024               what the platform answers as the local year
//   language 18             SystemLocale.PrimaryLanguage
//   dbcs 1                  SystemLocale.DbcsEnabled
//   leadbytes 81-A0 E0      LeadByteSet: hex bytes and ranges
//   era 1989 \xa5\xad       an EraTable entry: YearOffset, then Name
//   text 2017/01/01         the text to read
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "settings/regional_settings.h"

struct ReadingCase {
  TRegionalRecords records;
  std::uint16_t year = 2024;
  std::string text;
};

ReadingCase ParseReadingCase(std::string_view lines);

// The cases of a corpus file, in order.
std::vector<std::string_view> SplitCases(std::string_view corpus);
