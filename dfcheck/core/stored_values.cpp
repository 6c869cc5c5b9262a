#include "dfcheck/core/stored_values.h"

namespace dfcheck {
namespace {

Refusal WriteFailed(UserItem item, Failure failure) {
  Refusal refusal{RefusalKind::WriteFailed};
  refusal.subject = ValueName(item);
  refusal.failure = std::move(failure);
  return refusal;
}

}  // namespace

std::optional<Refusal> ReadStoredValues(SettingsStore& store, StoredValues& values) {
  for (const UserItem item : kAllItems) {
    StoredValue value;
    const Failure failure = store.ReadStoredValue(item, value);
    if (!failure.empty()) {
      Refusal refusal{RefusalKind::StoredUnreadable};
      refusal.subject = ValueName(item);
      refusal.failure = failure;
      return refusal;
    }
    values[item] = value;
  }
  return std::nullopt;
}

std::optional<Refusal> StoreValues(const StoredValues& values, const Host& host) {
  // The short date first: the locale service rewrites the separator and the
  // order from it, and those are then put right directly.
  constexpr UserItem kOrder[] = {UserItem::ShortDate, UserItem::CalendarType, UserItem::DateSep,
                                 UserItem::DateOrder};
  for (const UserItem item : kOrder) {
    const auto wanted = values.find(item);
    if (wanted == values.end()) continue;
    const StoredValue& value = wanted->second;
    StoredValue now;
    Failure failure = host.store.ReadStoredValue(item, now);
    if (failure.empty() && now == value) continue;
    if (!value) {
      failure = host.store.RemoveStoredValue(item);
    } else if (IsDerived(item) || !IsPlainText(*value) ||
               !host.locale.SetUserValue(item, TextOfData(*value)).empty()) {
      // Wine's locale service takes no short date of 80 characters or more.
      failure = host.store.WriteStoredValue(item, *value);
    } else {
      failure.clear();
    }
    if (!failure.empty()) return WriteFailed(item, failure);
  }
  for (const auto& [item, value] : values) {
    StoredValue now;
    const Failure failure = host.store.ReadStoredValue(item, now);
    if (!failure.empty()) return WriteFailed(item, failure);
    if (now != value) {
      Refusal refusal{RefusalKind::NotReadBack};
      refusal.subject = ValueName(item);
      return refusal;
    }
  }
  return std::nullopt;
}

bool UnitHolds(Unit unit, const StoredValues& values, const StoredValues& held) {
  for (const UserItem item : ItemsOf(unit))
    if (values.at(item) != held.at(item)) return false;
  return true;
}

std::vector<Change> ChangesBetween(const StoredValues& from, const StoredValues& to) {
  std::vector<Change> changes;
  for (const UserItem item : kAllItems) {
    const StoredValue& before = from.at(item);
    const StoredValue& after = to.at(item);
    if (before != after) changes.push_back({item, ShownValue(before), ShownValue(after)});
  }
  return changes;
}

}  // namespace dfcheck
