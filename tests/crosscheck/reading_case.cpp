/*
 * Builds a ReadingCase from case text and cuts a corpus into such texts. ParseReadingCase first
 * sets the fall-backs, then lets each line overwrite one, so a repeated key takes its last value
 * that parses, while leadbytes and era add to what is there. The results of SplitCases are views
 * into the corpus, which must outlive them.
 */
#include "tests/crosscheck/reading_case.h"

#include "tests/crosscheck/case_lines.h"

namespace {

// "81-FE E0": ranges and single bytes; a range that runs backwards adds nothing.
void AddLeadBytes(std::string_view list, TLeadByteSet& set) {
  while (!list.empty()) {
    std::uint8_t first = 0;
    std::uint8_t last = 0;
    // FirstWord takes its text by value and writes the rest back to list, so each pass drops one
    // word. The counter is wider than a byte because in a range ending in FF a byte would wrap to
    // 0 and never pass the end.
    if (ParseByteRange(FirstWord(list, list), first, last))
      for (unsigned byte = first; byte <= last; ++byte) set.set(byte);
  }
}

// "1989 name": the offset, then the name (possibly empty).
void AddEra(std::string_view value, TRegionalSettings& settings, std::size_t& eras) {
  // Eras beyond the table are dropped, and one with a bad offset uses up no entry, since the count
  // goes up last.
  if (eras == kEraTableSize) return;
  std::string_view name;
  TEraEntry& entry = settings.EraTable[eras];
  if (!ParseNumber(FirstWord(value, name), entry.YearOffset)) return;
  entry.Name = Unescape(name);
  ++eras;
}

char FirstByte(const std::string& value) { return value.empty() ? '\0' : value[0]; }

}  // namespace

ReadingCase ParseReadingCase(std::string_view lines) {
  ReadingCase c;
  TRegionalSettings& s = c.records.RegionalSettings;
  TSystemLocale& locale = c.records.SystemLocale;
  s.DatePattern = "m/d/yy";
  s.DateSep = '/';
  s.TimeSep = ':';
  s.DecimalSep = '.';
  s.AmText = "am";
  s.PmText = "pm";
  s.TimePattern = "h:mm AMPM";
  locale.PrimaryLanguage = 9;
  std::size_t eras = 0;

  ForEachCaseLine(lines, [&](std::string_view key, std::string_view raw) {
    // An era takes raw instead: AddEra unescapes the name itself, and a second pass would turn
    // \\x41 into A.
    const std::string value = Unescape(raw);
    if (key == "pattern")
      s.DatePattern = value;
    else if (key == "datesep")
      s.DateSep = FirstByte(value);
    else if (key == "timesep")
      s.TimeSep = FirstByte(value);
    else if (key == "decimalsep")
      s.DecimalSep = FirstByte(value);
    else if (key == "am")
      s.AmText = value;
    else if (key == "pm")
      s.PmText = value;
    else if (key == "timepattern")
      s.TimePattern = value;
    else if (key == "window")
      ParseNumber(value, s.TwoDigitYearWindow);
    else if (key == "year")
      ParseNumber(value, c.year, 1601, 30827);  // what GetLocalTime can give
    else if (key == "language")
      ParseNumber(value, locale.PrimaryLanguage, 0, 1023);
    else if (key == "dbcs")
      locale.DbcsEnabled = value == "1";
    else if (key == "leadbytes")
      AddLeadBytes(value, c.records.LeadByteSet);
    else if (key == "era")
      AddEra(raw, s, eras);
    else if (key == "text")
      c.text = value;
  });
  return c;
}

std::vector<std::string_view> SplitCases(std::string_view corpus) {
  std::vector<std::string_view> cases;
  while (!corpus.empty()) {
    const std::size_t blank = corpus.find("\n\n");
    const std::string_view one = corpus.substr(0, blank);
    // Four newlines in a row leave an empty piece, which is no case.
    if (!one.empty()) cases.push_back(one);
    corpus = blank == std::string_view::npos ? std::string_view() : corpus.substr(blank + 2);
  }
  return cases;
}
