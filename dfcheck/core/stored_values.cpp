#include "dfcheck/core/stored_values.h"

namespace dfcheck {
namespace {

Refusal WriteFailed(UserItem item, const SystemError& failure) {
  Refusal refusal(RefusalKind::WriteFailed, std::string(ValueName(item)));
  refusal.failure = failure;
  return refusal;
}

}  // namespace

std::optional<Refusal> ReadStoredValues(SettingsStore& store, StoredValues& values) {
  for (const UserItem item : kAllItems) {
    StoredValue value;
    if (const Failure failure = store.ReadStoredValue(item, value)) {
      Refusal refusal(RefusalKind::StoredUnreadable, std::string(ValueName(item)));
      refusal.failure = *failure;
      return refusal;
    }
    values[item] = value;
  }
  return std::nullopt;
}

std::optional<Refusal> StoreValues(const SettingsLock&, const StoredValues& values, Refused refused,
                                   const Host& host) {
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
    if (!failure && now == value) continue;
    if (!value) {
      failure = host.store.RemoveStoredValue(item);
    } else if (IsDerived(item) || !IsPlainText(*value)) {
      failure = host.store.WriteStoredValue(item, *value);
    } else {
      failure = host.locale.SetUserValue(item, TextOfData(*value));
      // Wine's locale service takes no short date of 80 characters or more.
      if (failure && refused == Refused::WrittenDirectly)
        failure = host.store.WriteStoredValue(item, *value);
    }
    if (failure) return WriteFailed(item, *failure);
  }
  for (const auto& [item, value] : values) {
    StoredValue now;
    if (const Failure failure = host.store.ReadStoredValue(item, now))
      return WriteFailed(item, *failure);
    if (now != value) return Refusal(RefusalKind::NotReadBack, std::string(ValueName(item)));
  }
  return std::nullopt;
}

Failure PutBackFailure(const Refusal& failed) {
  if (failed.kind == RefusalKind::NotReadBack) return std::nullopt;
  return failed.failure;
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
