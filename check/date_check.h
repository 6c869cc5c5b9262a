// The program's one decision: do the regional settings in force read the
// year-first text "2017/01/01" as a date?
#pragma once

#include <string_view>

#include "settings/regional_settings.h"

enum class DialogKind { Information, Error };

struct DateCheckOutcome {
  std::string_view message;  // bytes in the ANSI code page 950
  DialogKind kind;
};

// "yyyy/mm/dd 可以操作" with Information when the text reads under records,
// else "yyyy/mm/dd 無法操作" with Error. Never throws.
DateCheckOutcome CheckDateFormat(const TRegionalRecords& records);
// The same under the window program's records as they stand, LoadedRecords().
DateCheckOutcome CheckDateFormat();
