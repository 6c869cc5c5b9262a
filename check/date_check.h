// The program's one decision: do the regional settings in force read the
// year-first text "2017/01/01" as a date?
#pragma once

#include <string_view>

#include "check/calendar.h"
#include "check/date_value.h"
#include "platform/platform.h"
#include "settings/regional_settings.h"

enum class DialogKind { Information, Error };

struct DateCheckOutcome {
  std::string_view message;  // bytes in the ANSI code page 950
  DialogKind kind;
};

// The text that the check reads, and the day it names: year, month and day
// of the Gregorian calendar.
inline constexpr std::string_view kCheckedText = "2017/01/01";
inline constexpr char kCheckedTextSep = '/';  // between its year, month and day
inline constexpr CivilDate kCheckedTextDay{2017, 1, 1};

// "yyyy/mm/dd 可以操作" with Information when the text reads under records,
// else "yyyy/mm/dd 無法操作" with Error. Never throws.
DateCheckOutcome CheckDateFormat(platform::Platform& system, const TRegionalRecords& records);

// The value that the check's reading under records gives; false where it
// fails. The day can differ from kCheckedTextDay: an era counts the year
// from its own start.
bool ReadCheckedText(platform::Platform& system, const TRegionalRecords& records, DateValue& value);
