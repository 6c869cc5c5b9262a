#include "check/date_check.h"

#include <string>

#include "check/date_reader.h"

namespace {

// The messages in code page 950: "yyyy/mm/dd 可以操作" and "yyyy/mm/dd 無法操作".
constexpr DateCheckOutcome kCanOperate{"yyyy/mm/dd \xA5\x69\xA5\x48\xBE\xDE\xA7\x40",
                                       DialogKind::Information};
constexpr DateCheckOutcome kCannotOperate{"yyyy/mm/dd \xB5\x4C\xAA\x6B\xBE\xDE\xA7\x40",
                                          DialogKind::Error};

}  // namespace

DateCheckOutcome CheckDateFormat(platform::Platform& system, const TRegionalRecords& records) {
  // Filled only on success and not used here: the answer is whether the text reads, not which day
  // it gives.
  DateValue value;
  return ReadCheckedText(system, records, value) ? kCanOperate : kCannotOperate;
}

bool ReadCheckedText(platform::Platform& system, const TRegionalRecords& records,
                     DateValue& value) {
  try {
    value = TextToDateTime(system, records, std::string(kCheckedText));
    return true;
  } catch (...) {
    return false;  // whatever the failure, the format cannot be used
  }
}
