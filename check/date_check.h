// The program's one decision: do the regional settings in force read the
// year-first text "2017/01/01" as a date?
#pragma once

#include <string_view>

enum class DialogKind { Information, Error };

struct DateCheckOutcome {
  std::string_view message;  // bytes in the ANSI code page 950
  DialogKind kind;
};

// "yyyy/mm/dd 可以操作" with Information when the text reads, else
// "yyyy/mm/dd 無法操作" with Error. Reads the settings as they stand; never throws.
DateCheckOutcome CheckDateFormat();
