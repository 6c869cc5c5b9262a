#include "dfcheck/core/saved_copy.h"

#include <cstdint>
#include <set>
#include <string_view>

#include "dfcheck/core/calendar_name.h"
#include "dfcheck/core/utf8.h"

namespace dfcheck {
namespace {

constexpr char kAbsentName[] = "Absent";
constexpr char kCompleteName[] = "Complete";
constexpr char kCompleteMark[] = "1";

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (std::size_t pos = 0; pos < utf8.size();) units += NextCodePoint(utf8, pos) > 0xFFFF ? 2 : 1;
  return units;
}

// Decimal digits without a sign or leading zeros, as the system writes a number.
std::optional<std::int32_t> Number(std::string_view text) {
  if (text.empty() || text.size() > 4 || (text[0] == '0' && text.size() > 1)) return std::nullopt;
  std::int32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<UserItem> ItemNamed(std::string_view name) {
  for (const UserItem item : kAllItems)
    if (ValueName(item) == name) return item;
  return std::nullopt;
}

// The names in "Absent", separated by spaces.
std::optional<ValueFault> ReadAbsent(const SavedKey& key, std::set<UserItem>& absent) {
  const auto found = key.values.find(kAbsentName);
  if (found == key.values.end()) return std::nullopt;
  if (!found->second) return ValueFault{kAbsentName, "is not text"};
  const std::string& list = *found->second;
  for (std::size_t start = 0; start < list.size();) {
    const std::size_t end = std::min(list.find(' ', start), list.size());
    const auto item = ItemNamed(std::string_view(list).substr(start, end - start));
    if (!item) return ValueFault{kAbsentName, "names a value that dfcheck does not save"};
    absent.insert(*item);
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> StoredValueFault(UserItem item, const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const std::size_t length = Utf16Length(*text);
  switch (item) {
    case UserItem::ShortDate:
      if (length < 1 || length > 80) return "is not 1 to 80 characters long";
      break;
    case UserItem::DateSep:
      if (length < 1 || length > 3) return "is not 1 to 3 characters long";
      break;
    case UserItem::DateOrder:
      if (*text != "0" && *text != "1" && *text != "2") return "is not 0, 1 or 2";
      break;
    case UserItem::CalendarType: {
      const auto calendar = Number(*text);
      if (!calendar || CalendarName(*calendar) == "unknown")
        return "is not a calendar that Windows defines";
      break;
    }
  }
  return std::nullopt;
}

ReadCopy ParseSavedCopy(const SavedKey& key) {
  ReadCopy copy;
  if (!key.exists) return copy;
  const auto mark = key.values.find(kCompleteName);
  if (mark == key.values.end()) {
    copy.state = ReadCopy::State::Unfinished;
    return copy;
  }
  copy.state = ReadCopy::State::Invalid;
  if (mark->second != kCompleteMark) {
    copy.fault = ValueFault{kCompleteName, "is not \"1\""};
    return copy;
  }
  std::set<UserItem> absent;
  if ((copy.fault = ReadAbsent(key, absent))) return copy;
  for (const UserItem item : kAllItems) {
    const std::string name(ValueName(item));
    const auto found = key.values.find(name);
    const bool saved = found != key.values.end();
    if (saved == (absent.count(item) != 0)) {
      copy.fault = ValueFault{name, saved ? "is saved and also listed as absent"
                                          : "is neither saved nor listed as absent"};
      return copy;
    }
    if (saved && !found->second) {
      copy.fault = ValueFault{name, "is not text"};
      return copy;
    }
    const std::optional<std::string> text = saved ? found->second : std::nullopt;
    if (const auto fault = StoredValueFault(item, text)) {
      copy.fault = ValueFault{name, *fault};
      return copy;
    }
    copy.values[item] = text;
  }
  copy.state = ReadCopy::State::Whole;
  return copy;
}

std::vector<std::pair<std::string, std::string>> SavedCopyValues(const StoredValues& values) {
  std::vector<std::pair<std::string, std::string>> written;
  std::string absent;
  for (const auto& [item, text] : values) {
    if (text) {
      written.emplace_back(ValueName(item), *text);
      continue;
    }
    if (!absent.empty()) absent += ' ';
    absent += ValueName(item);
  }
  if (!absent.empty()) written.emplace_back(kAbsentName, absent);
  written.emplace_back(kCompleteName, kCompleteMark);
  return written;
}

}  // namespace dfcheck
