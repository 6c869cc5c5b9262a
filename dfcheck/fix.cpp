/*
 * Plans the writes a diagnosis suggests, applies them, and undoes them from the values saved
 * beforehand. ApplyFix saves the current values before its first write, and Undo reads those back
 * and removes them once they are restored. Both take a snapshot of the current values first and go
 * back to it through Restore when a write fails. The change is announced only after all the writes
 * have succeeded.
 */
#include "dfcheck/fix.h"

#include <map>

namespace dfcheck {
namespace {

using Values = std::map<UserItem, std::string>;

constexpr UserItem kAllItems[] = {UserItem::ShortDate, UserItem::CalendarType, UserItem::DateSep,
                                  UserItem::DateOrder};

// The calendar and the pattern through the locale service first; then the
// derived values, where they still differ, directly, since the service
// would derive them again from the pattern.
Failure Restore(const Values& values, Host& host) {
  for (const UserItem item : kAllItems) {
    const auto value = values.find(item);
    // The current value is read anew for each item, as writing the short date earlier in this loop
    // can have changed the separator and the order. An item missing from values is left alone.
    if (value == values.end() || host.UserValue(item) == value->second) continue;
    const Failure failure = IsDerived(item) ? host.SetStoredValue(item, value->second)
                                            : host.SetUserValue(item, value->second);
    if (!failure.empty()) return "could not set " + std::string(ValueName(item)) + ": " + failure;
  }
  return {};
}

// An item for which the host has no value gets no entry, so it is neither saved nor put back.
Values CurrentValues(Host& host) {
  Values values;
  for (const UserItem item : kAllItems)
    if (const auto value = host.UserValue(item)) values[item] = *value;
  return values;
}

}  // namespace

std::vector<Write> PlanFix(const Diagnosis& diagnosis, Host& host) {
  std::vector<Write> plan;
  if (!diagnosis.suggestion) return plan;
  const Suggestion& suggestion = *diagnosis.suggestion;
  if (suggestion.shortDate)
    plan.push_back({UserItem::ShortDate, host.UserValue(UserItem::ShortDate).value_or(""),
                    *suggestion.shortDate});
  // A calendar that is already in use is not written again.
  if (suggestion.calendarType && *suggestion.calendarType != diagnosis.format.calendarType)
    plan.push_back({UserItem::CalendarType, host.UserValue(UserItem::CalendarType).value_or(""),
                    std::to_string(*suggestion.calendarType)});
  return plan;
}

Applied ApplyFix(const std::vector<Write>& plan, Host& host) {
  Applied applied;
  if (plan.empty()) return applied;
  Values saved;
  applied.failure = host.ReadSaved(saved);
  if (!applied.failure.empty()) return applied;

  const Values before = CurrentValues(host);
  // Tells whether an earlier fix had saved values. If so, a failure below must not remove them, as
  // they are the only record of the originals.
  const bool savedBefore = !saved.empty();
  // Every item is saved, not just the planned ones, since writing the short date also changes the
  // separator and the order.
  for (const auto& [item, value] : before) {
    // If the first fix turned M/d/yyyy into yyyy/M/d, a second one finds yyyy/M/d but keeps
    // M/d/yyyy as the value to undo to.
    if (saved.count(item) != 0) continue;  // the first fix's original stays
    applied.failure = host.Save(item, value);
    if (!applied.failure.empty()) {
      if (!savedBefore) host.RemoveSaved();
      return applied;
    }
    applied.saved = true;
  }

  for (const Write& write : plan) {
    const Failure failure = host.SetUserValue(write.item, write.to);
    if (!failure.empty()) {
      applied.failure = "could not set " + std::string(ValueName(write.item)) + ": " + failure;
      // Earlier writes of the plan may have gone through, so the whole snapshot is restored, not
      // just the item that failed.
      const Failure restoring = Restore(before, host);
      if (!restoring.empty()) applied.failure += "; putting the earlier values back failed too: " + restoring;
      if (!savedBefore) host.RemoveSaved();
      applied.writes.clear();
      applied.saved = false;
      return applied;
    }
    applied.writes.push_back(write);
  }
  applied.announced = host.AnnounceChange();
  return applied;
}

Undone Undo(Host& host) {
  Undone undone;
  Values saved;
  undone.failure = host.ReadSaved(saved);
  if (!undone.failure.empty()) return undone;
  if (saved.empty()) {
    undone.nothingSaved = true;
    return undone;
  }
  // Serves twice: to go back to if restoring fails, and as the old values in the list of writes.
  const Values before = CurrentValues(host);
  undone.failure = Restore(saved, host);
  if (!undone.failure.empty()) {
    Restore(before, host);
    return undone;
  }
  // Lists only what differs from the snapshot; a value that could not be read before counts as
  // empty.
  for (const auto& [item, value] : saved) {
    const auto was = before.find(item);
    const std::string from = was == before.end() ? std::string() : was->second;
    if (from != value) undone.writes.push_back({item, from, value});
  }
  undone.announced = host.AnnounceChange();
  // Comes last: a failed restore returns above with the saved values still there, so the undo can
  // be run again.
  undone.failure = host.RemoveSaved();
  return undone;
}

}  // namespace dfcheck
