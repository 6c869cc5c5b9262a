// Reading date-time text under the regional settings in force.
//
// The reader takes three things from DatePattern (the order of day, month and
// year; whether years count in an era; whether a weekday name may follow the
// date) and otherwise accepts numbers separated by DateSep and TimeSep, with
// spaces passed over. Each reading reads the records it is given, and asks
// system for what only the machine knows: the current year, the length of a
// double-byte character and the case-blind comparison of texts.
//
//   TRegionalRecords records;
//   records.RegionalSettings.DatePattern = "yyyy/MM/dd";
//   records.RegionalSettings.DateSep = '/';
//   TryTextToDateTime(platform::System(), records, "2017/01/01", value);  // true, 42736
#pragma once

#include <optional>
#include <string>

#include "check/date_value.h"
#include "check/text_scan.h"
#include "platform/platform.h"
#include "settings/regional_settings.h"

enum class DateFieldOrder { MonthDayYear, DayMonthYear, YearMonthDay };

// The order that the first of d, e, m, y (either case) in pattern names;
// nothing when the pattern has none of them.
std::optional<DateFieldOrder> FieldOrderNamedBy(const std::string& pattern);
// The order the reader takes: the one the pattern names, else MonthDayYear.
DateFieldOrder DateFieldOrderOf(const std::string& pattern);

// The date at the head of text (the cursor at its start), in whole days.
bool ReadDatePart(platform::Platform& system, const TRegionalRecords& records,
                  const std::string& text, Cursor& pos, DateValue& date);
// A time of day at the cursor, as a fraction of a day.
bool ReadTimePart(platform::Platform& system, const TRegionalRecords& records,
                  const std::string& text, Cursor& pos, DateValue& time);
// The whole text read as a time alone.
bool ReadTimeOnly(platform::Platform& system, const TRegionalRecords& records,
                  const std::string& text, DateValue& time);

// A date, a time, or a date and a time. value is meaningful only on true.
bool TryTextToDateTime(platform::Platform& system, const TRegionalRecords& records,
                       const std::string& text, DateValue& value);
// As TryTextToDateTime; throws EConvertError when the text does not read.
DateValue TextToDateTime(platform::Platform& system, const TRegionalRecords& records,
                         const std::string& text);
