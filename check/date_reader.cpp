/*
 * Reads text as a date, a time or both under the given regional records. TryTextToDateTime() hands
 * one cursor from ReadDatePart() on to ReadTimePart(), and when that way fails starts again at the
 * head of the text with ReadTimeOnly(). The date pattern sets the field order, the era and whether
 * words may follow the date, while the separators come from their own settings. Apart from the
 * records, the result depends on what system answers, such as the current year.
 */
#include "check/date_reader.h"

#include <cstdint>

#include "base/exception.h"
#include "check/calendar.h"
#include "check/eras.h"

namespace {

// Whatever stands before the first digit, trimmed of control bytes and spaces.
std::string_view EraNameBefore(const std::string& text, Cursor digit) {
  // Through unsigned char, since bytes of 128 and up would be negative in a signed char and count
  // as blank.
  auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  std::size_t first = 0;
  std::size_t last = digit;
  while (first < last && isBlank(text[first])) ++first;
  while (last > first && isBlank(text[last - 1])) --last;
  return std::string_view(text).substr(first, last - first);
}

// Returns 0 for no era. With a leading g the cursor moves to the first digit, and the text passed
// over is looked up as the era's name; with an e the first era of the table applies and the cursor
// stays.
std::int32_t EraOffsetOfPattern(platform::Platform& system, const TRegionalRecords& records,
                                const std::string& text, Cursor& pos) {
  const std::string& pattern = records.RegionalSettings.DatePattern;
  if (!pattern.empty() && pattern[0] == 'g') {
    SkipToDigit(system, records, text, pos);
    return EraOffsetForName(records, EraNameBefore(text, pos));
  }
  // Most patterns hold no e at all: a plain byte search settles those at once.
  if (pattern.find('e') != std::string::npos && FindAtCharBoundary(records, pattern, "e"))
    return records.RegionalSettings.EraTable[0].YearOffset;
  return 0;
}

// A year of at most two digits lands in the hundred years that begin
// TwoDigitYearWindow years before now (with window 0: the current hundred).
std::int32_t ExpandTwoDigitYear(platform::Platform& system, const TRegionalSettings& settings,
                                std::int32_t year) {
  const std::int32_t window = settings.TwoDigitYearWindow;
  const std::int32_t base = std::int32_t{ThisYear(system)} - window;  // signed
  // In 2017 with window 50, base is 1967: 17 becomes 1917, is below base and moves on to 2017,
  // while 70 becomes 1970 and stays.
  year += 100 * (base / 100);                                         // truncates toward zero
  if (window != 0 && year < base) year += 100;
  return year;
}

// The rest of a date written with a weekday name (or other words) after it,
// up to a time that begins with a mark for before or after noon.
void SkipWordsAfterDate(platform::Platform& system, const TRegionalRecords& records,
                        const std::string& text, Cursor& pos) {
  const TRegionalSettings& settings = records.RegionalSettings;
  const std::string& timePattern = settings.TimePattern;
  if (!timePattern.empty() && IsDigit(timePattern[0])) {
    SkipToDigit(system, records, text, pos);
    return;
  }
  auto markFollows = [&](const std::string& mark) {
    return SameTextNoCase(system, mark, std::string_view(text).substr(pos, mark.size()));
  };
  // Each round drops the rest of one word and the spaces after it, digits included, until a mark
  // or the end of the text.
  for (;;) {
    while (!AtEnd(text, pos) && text[pos] != ' ') ++pos;
    SkipSpaces(text, pos);
    if (AtEnd(text, pos) || markFollows(settings.AmText) || markFollows(settings.PmText)) return;
  }
}

enum class Noon { None, Before, After };

Noon MatchNoonMark(platform::Platform& system, const TRegionalSettings& settings,
                   const std::string& text, Cursor& pos) {
  // The settings' own mark goes first, then the English one, which also serves when the setting is
  // empty, as MatchText() fails on an empty word.
  if (MatchText(system, text, pos, settings.AmText) || MatchText(system, text, pos, "AM"))
    return Noon::Before;
  if (MatchText(system, text, pos, settings.PmText) || MatchText(system, text, pos, "PM"))
    return Noon::After;
  return Noon::None;
}

}  // namespace

std::optional<DateFieldOrder> FieldOrderNamedBy(const std::string& pattern) {
  // Letters outside the set are passed over: "gg yy/MM/dd" is decided by its y.
  for (const char c : pattern) {
    switch (c) {
      case 'd':
      case 'D': return DateFieldOrder::DayMonthYear;
      case 'e':
      case 'E':
      case 'y':
      case 'Y': return DateFieldOrder::YearMonthDay;
      case 'm':
      case 'M': return DateFieldOrder::MonthDayYear;
      default: break;
    }
  }
  return std::nullopt;
}

DateFieldOrder DateFieldOrderOf(const std::string& pattern) {
  return FieldOrderNamedBy(pattern).value_or(DateFieldOrder::MonthDayYear);
}

bool ReadDatePart(platform::Platform& system, const TRegionalRecords& records,
                  const std::string& text, Cursor& pos, DateValue& date) {
  const TRegionalSettings& settings = records.RegionalSettings;
  const DateFieldOrder order = DateFieldOrderOf(settings.DatePattern);
  // Must run before the first ReadNumber(), because it may have to move the cursor past an era
  // name.
  const std::int32_t eraOffset = EraOffsetOfPattern(system, records, text, pos);
  const char sep = settings.DateSep;

  std::uint16_t n1, n2, n3;
  std::uint8_t l1, l2, l3;
  if (!ReadNumber(text, pos, n1, l1) || !MatchChar(text, pos, sep) ||
      !ReadNumber(text, pos, n2, l2))
    return false;

  std::int32_t year = 0, month = 0, day = 0;
  // A second separator calls for a third number; without it the two numbers are a day and a month
  // of the current year.
  if (MatchChar(text, pos, sep)) {
    if (!ReadNumber(text, pos, n3, l3)) return false;
    std::uint8_t yearDigits = 0;
    switch (order) {
      case DateFieldOrder::MonthDayYear: year = n3, yearDigits = l3, month = n1, day = n2; break;
      case DateFieldOrder::DayMonthYear: year = n3, yearDigits = l3, month = n2, day = n1; break;
      case DateFieldOrder::YearMonthDay: year = n1, yearDigits = l1, month = n2, day = n3; break;
    }
    // An era year is converted by its offset alone, whatever its digits. Otherwise "17" gets a
    // century, while "0017" has four digits and stays the year 17.
    if (eraOffset > 0)
      year = YearFromEra(system, records, year, eraOffset);
    else if (yearDigits <= 2)  // the count comes from the text, never the pattern
      year = ExpandTwoDigitYear(system, settings, year);
  } else {
    year = ThisYear(system);
    // Under DayMonthYear "3/4" is 3 April, under the other two orders 4 March.
    if (order == DateFieldOrder::DayMonthYear)
      day = n1, month = n2;
    else
      month = n1, day = n2;
  }

  MatchChar(text, pos, sep);  // one separator after the date is allowed
  SkipSpaces(text, pos);
  if (records.SystemLocale.DbcsEnabled && settings.DatePattern.find("ddd") != std::string::npos)
    SkipWordsAfterDate(system, records, text, pos);
  return MakeDateValue(year, month, day, date);
}

bool ReadTimePart(platform::Platform& system, const TRegionalRecords& records,
                  const std::string& text, Cursor& pos, DateValue& time) {
  const TRegionalSettings& settings = records.RegionalSettings;
  Noon noon = MatchNoonMark(system, settings, text, pos);
  if (noon != Noon::None) SkipSpaces(text, pos);

  std::uint16_t hour, minute = 0, second = 0, millisecond = 0;
  std::uint8_t digits;
  if (!ReadNumber(text, pos, hour, digits)) return false;
  // Each separator is tried whether or not the one before was found, so
  // milliseconds may follow the hour or the minutes directly.
  if (MatchChar(text, pos, settings.TimeSep) && !ReadNumber(text, pos, minute, digits))
    return false;
  if (MatchChar(text, pos, settings.TimeSep) && !ReadNumber(text, pos, second, digits))
    return false;
  if (MatchChar(text, pos, settings.DecimalSep) && !ReadNumber(text, pos, millisecond, digits))
    return false;
  // A mark may stand before or after the time; the second place is tried only when the first had
  // none.
  if (noon == Noon::None) noon = MatchNoonMark(system, settings, text, pos);

  std::int32_t hours = hour;
  if (noon != Noon::None) {
    // With a mark the hour runs from 1 to 12: 12 AM becomes 0, 12 PM stays 12, 3 PM becomes 15,
    // and 0 or 13 fails.
    if (hours < 1 || hours > 12) return false;
    if (hours == 12) hours = 0;
    if (noon == Noon::After) hours += 12;
  }
  SkipSpaces(text, pos);
  return MakeTimeValue(hours, minute, second, millisecond, time);
}

bool ReadTimeOnly(platform::Platform& system, const TRegionalRecords& records,
                  const std::string& text, DateValue& time) {
  Cursor pos = 0;
  // Anything left after the time makes the reading fail.
  return ReadTimePart(system, records, text, pos, time) && AtEnd(text, pos);
}

bool TryTextToDateTime(platform::Platform& system, const TRegionalRecords& records,
                       const std::string& text, DateValue& value) {
  Cursor pos = 0;
  DateValue date = 0;
  DateValue time = 0;
  if (ReadDatePart(system, records, text, pos, date) &&
      (AtEnd(text, pos) || ReadTimePart(system, records, text, pos, time))) {
    value = date >= 0 ? date + time : date - time;
    return true;
  }
  // With DateSep '/' and TimeSep ':', "12:30" ends up here: the date part fails at the colon, and
  // the time alone gives 45,000,000 / 86,400,000, about 0.5208.
  return ReadTimeOnly(system, records, text, value);
}

DateValue TextToDateTime(platform::Platform& system, const TRegionalRecords& records,
                         const std::string& text) {
  DateValue value;
  if (!TryTextToDateTime(system, records, text, value))
    throw EConvertError("'" + text + "' is not a valid date and time");
  return value;
}
