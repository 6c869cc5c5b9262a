// The copy of the user's stored values that --fix saves before it changes
// any, and that --undo puts back: its layout under the saved key and the
// checks that every value passes before any is used.
//
// The key holds each item's stored text under the item's own name, lists in
// "Absent" the items that were not stored at all, and is marked whole by
// "Complete" = "1", written last. A key without the mark is no copy: the
// fix that wrote it ended before it changed a setting.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dfcheck/core/host.h"

namespace dfcheck {

// Each item's stored text; nothing where the item was not stored.
using StoredValues = std::map<UserItem, std::optional<std::string>>;

// What is wrong with a value: its name and the fault, "is empty".
struct ValueFault {
  std::string name;
  std::string fault;
};

// Why the item's stored text could not be put back by a fix's undo:
// iCalendarType a calendar that Windows defines, iDate 0-2, sDate 1-3 and
// sShortDate 1-80 characters (UTF-16 units, as the system counts). An
// absent value is fine.
std::optional<std::string> StoredValueFault(UserItem item, const std::optional<std::string>& text);

struct ReadCopy {
  enum class State { None, Unfinished, Whole, Invalid } state = State::None;
  StoredValues values;              // when Whole
  std::optional<ValueFault> fault;  // when Invalid
};

ReadCopy ParseSavedCopy(const SavedKey& key);

// The values to write under the saved key, in order, the mark last.
std::vector<std::pair<std::string, std::string>> SavedCopyValues(const StoredValues& values);

}  // namespace dfcheck
