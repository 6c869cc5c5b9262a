#include "dfcheck/core/fix.h"

#include <map>
#include <optional>

#include "dfcheck/core/saved_copy.h"

namespace dfcheck {
namespace {

// A suggested short date reads year, month, day joined by "/"; the system
// derives these from it.
constexpr char kDerivedDateSep[] = "/";
constexpr char kDerivedDateOrder[] = "2";  // year, month, day

constexpr char kNothingChanged[] = " Nothing was changed.";

std::string Name(UserItem item) { return std::string(ValueName(item)); }

Failure ReadStored(SettingsStore& store, StoredValues& values) {
  for (const UserItem item : kAllItems) {
    std::optional<std::string> text;
    const Failure failure = store.ReadStoredValue(item, text);
    if (!failure.empty())
      return "could not read " + store.StoredLocation() + " value " + Name(item) + ": " + failure;
    values[item] = text;
  }
  return {};
}

InForce ValuesInForce(LocaleValues& locale) {
  InForce values;
  for (const UserItem item : kAllItems) values[item] = locale.UserValue(item).value_or("");
  return values;
}

// The items whose value in force changed, from before to now.
std::vector<Write> Changes(const InForce& before, LocaleValues& locale, bool derivedOnly) {
  std::vector<Write> changes;
  const InForce now = ValuesInForce(locale);
  for (const UserItem item : kAllItems)
    if ((!derivedOnly || IsDerived(item)) && before.at(item) != now.at(item))
      changes.push_back({item, before.at(item), now.at(item)});
  return changes;
}

// Makes the stored values those given, each where it differs: the pattern
// and the calendar through the locale service first, since it derives the
// separator and the order from the pattern again; then those directly. A
// value the service refuses (Wine takes no short date of 80 characters or
// more) is stored directly, and the broadcast tells of it.
Failure Restore(const StoredValues& values, const Host& host, InForce* storedDirectly = nullptr) {
  for (const UserItem item : kAllItems) {
    const std::optional<std::string>& value = values.at(item);
    std::optional<std::string> current;
    Failure failure = host.store.ReadStoredValue(item, current);
    if (failure.empty() && current == value) continue;
    if (!value)
      failure = host.store.RemoveStoredValue(item);
    else if (IsDerived(item))
      failure = host.store.SetStoredValue(item, *value);
    else if (!host.locale.SetUserValue(item, *value).empty()) {
      failure = host.store.SetStoredValue(item, *value);
      if (failure.empty() && storedDirectly != nullptr) (*storedDirectly)[item] = *value;
    } else {
      failure.clear();
    }
    if (!failure.empty()) return "could not set " + Name(item) + ": " + failure;
  }
  return {};
}

Refusal InvalidCopy(const ValueFault& fault, SettingsStore& store) {
  return {"the saved copy under " + store.SavedLocation() + " cannot be used: its value " +
          fault.name + " " + fault.fault + "." + kNothingChanged + " Delete the key " +
          store.SavedLocation() + " to forget the copy, or set the value by hand."};
}

// The saved copy as it is, and the stored values now.
struct Preparation {
  Refusal refusal;
  ReadCopy copy;
  StoredValues stored;
};

Refusal ReadCopyOf(SettingsStore& store, ReadCopy& copy) {
  SavedKey key;
  const Failure failure = store.ReadSaved(key);
  if (!failure.empty())
    return {"could not read the saved copy under " + store.SavedLocation() + ": " + failure + "." +
            kNothingChanged};
  copy = ParseSavedCopy(key);
  if (copy.state == ReadCopy::State::Invalid) return InvalidCopy(*copy.fault, store);
  return {};
}

// The stored values, which a new copy must be able to put back.
Refusal ReadStoredOf(SettingsStore& store, StoredValues& stored, bool toSave) {
  const Failure failure = ReadStored(store, stored);
  if (!failure.empty()) return {failure + "." + kNothingChanged};
  if (!toSave) return {};
  for (const auto& [item, text] : stored)
    if (const auto fault = StoredValueFault(item, text))
      return {store.StoredLocation() + " value " + Name(item) + " " + *fault +
              ", so the saved copy could not put it back." + kNothingChanged +
              " Set the value by hand, or delete it, and run dfcheck --fix again."};
  return {};
}

Preparation Prepare(SettingsStore& store) {
  Preparation preparation;
  preparation.refusal = ReadCopyOf(store, preparation.copy);
  if (preparation.refusal.empty())
    preparation.refusal =
        ReadStoredOf(store, preparation.stored, preparation.copy.state != ReadCopy::State::Whole);
  return preparation;
}

// Replaces an unfinished copy by a whole one of the stored values.
Failure SaveCopy(const Preparation& preparation, SettingsStore& store) {
  Failure failure;
  if (preparation.copy.state == ReadCopy::State::Unfinished) failure = store.RemoveSaved();
  for (const auto& [name, text] : SavedCopyValues(preparation.stored)) {
    if (!failure.empty()) break;
    failure = store.SaveValue(name, text);
  }
  if (failure.empty()) return {};
  store.RemoveSaved();  // what is left is unmarked, and so no copy
  return "could not save the earlier values under " + store.SavedLocation() + ": " + failure + "." +
         kNothingChanged;
}

}  // namespace

std::vector<Write> PlanFix(const Diagnosis& diagnosis, LocaleValues& locale) {
  std::vector<Write> plan;
  if (!diagnosis.suggestion) return plan;
  const Suggestion& suggestion = *diagnosis.suggestion;
  const LocaleFormat& format = diagnosis.format;
  if (suggestion.shortDate) {
    plan.push_back({UserItem::ShortDate, locale.Decode(format.shortDate, format.codePage),
                    *suggestion.shortDate});
    for (const auto& [item, derived] : {std::pair{UserItem::DateSep, kDerivedDateSep},
                                        std::pair{UserItem::DateOrder, kDerivedDateOrder}}) {
      const std::string now = locale.UserValue(item).value_or("");
      if (now != derived) plan.push_back({item, now, derived});
    }
  }
  if (suggestion.calendarType && *suggestion.calendarType != format.calendarType)
    plan.push_back({UserItem::CalendarType, std::to_string(format.calendarType),
                    std::to_string(*suggestion.calendarType)});
  return plan;
}

Refusal CheckFixable(SettingsStore& store) { return Prepare(store).refusal; }

Applied ApplyFix(const std::vector<Write>& plan, const Host& host) {
  Applied applied;
  if (plan.empty()) return applied;
  const Preparation preparation = Prepare(host.store);
  if (!(applied.refusal = preparation.refusal).empty()) return applied;
  if (preparation.copy.state != ReadCopy::State::Whole) {
    if (!(applied.refusal.text = SaveCopy(preparation, host.store)).empty()) return applied;
    applied.saved = true;
  }

  const InForce before = ValuesInForce(host.locale);
  for (const Write& write : plan) {
    if (IsDerived(write.item)) continue;
    const Failure failure = host.locale.SetUserValue(write.item, write.to);
    if (failure.empty()) {
      applied.writes.push_back(write);
      continue;
    }
    std::string& text = applied.refusal.text;
    text = "could not set " + Name(write.item) + ": " + failure;
    const Failure restoring = Restore(preparation.stored, host);
    if (!restoring.empty()) {
      text += "; putting the earlier values back failed too: " + restoring +
              ". The saved copy under " + host.store.SavedLocation() +
              " is kept: dfcheck --undo puts the values before the fix back.";
    } else {
      text += ". The earlier values are back";
      if (applied.saved && host.store.RemoveSaved().empty())
        text += ", and the copy saved by this run is removed";
      text += ".";
    }
    applied.writes.clear();
    applied.saved = false;
    return applied;
  }
  for (const Write& change : Changes(before, host.locale, true)) applied.writes.push_back(change);
  applied.announced = host.broadcast.AnnounceChange();
  return applied;
}

Undone Undo(const Host& host) {
  Undone undone;
  ReadCopy copy;
  StoredValues stored;
  if (!(undone.refusal = ReadCopyOf(host.store, copy)).empty()) return undone;
  if (copy.state != ReadCopy::State::Whole) {
    undone.nothingSaved = true;
    undone.unfinishedCopy = copy.state == ReadCopy::State::Unfinished;
    return undone;
  }
  if (!(undone.refusal = ReadStoredOf(host.store, stored, false)).empty()) return undone;

  const InForce before = ValuesInForce(host.locale);
  std::string& text = undone.refusal.text;
  Failure failure = Restore(copy.values, host, &undone.storedDirectly);
  if (failure.empty()) {
    failure = host.store.RemoveSaved();
    if (failure.empty()) {
      undone.writes = Changes(before, host.locale, false);
      undone.announced = host.broadcast.AnnounceChange();
      return undone;
    }
    text = "could not remove the saved copy under " + host.store.SavedLocation() + ": " + failure;
  } else {
    text = failure;
  }
  const Failure restoring = Restore(stored, host);
  if (restoring.empty())
    text +=
        ". The values that the undo had changed are back as they were, and the saved copy "
        "is kept.";
  else
    text += "; putting back the values from before the undo failed too: " + restoring + ".";
  return undone;
}

}  // namespace dfcheck
