#include "dfcheck/core/fix.h"

#include <algorithm>
#include <string>

#include "dfcheck/core/copy_store.h"
#include "dfcheck/core/stored_values.h"
#include "dfcheck/core/value_owners.h"
#include "dfcheck/core/write_order.h"

namespace dfcheck {
namespace {

// A copy that records neither the locale nor what its fix set, as 1.0.0's:
// a format that fails the check over it was chosen after its fix, which
// always left one that passes.
bool Outdated(const SavedCopy& copy, bool formatPasses) {
  return !copy.localeName && !copy.after && !formatPasses;
}

// The copy that this fix keeps: the one there, where each value that the
// user chose since the last fix replaces the one before it; else the
// stored values now.
SavedCopy CopyToKeep(const Found& found, bool formatPasses, ActionRecord& record) {
  const SavedCopy fresh{found.localeName, found.stored, std::nullopt, false, {}};
  const bool whole = found.copy.state == CopyReading::State::Whole;
  if (!whole && found.legacy.state != CopyReading::State::Whole) {
    record.copy = CopyChange::Saved;
    return fresh;
  }
  const SavedCopy& there = whole ? found.copy.copy : found.legacy.copy;
  if (Outdated(there, formatPasses)) {
    record.copy = CopyChange::ReplacedOutdated;
    record.copyPlace = whole ? SavedPlace::Copy : SavedPlace::LegacyCopy;
    return fresh;
  }
  if (!whole) return {found.localeName, there.before, std::nullopt, false, {}};
  SavedCopy copy = there;
  if (copy.localeName && copy.localeName != found.localeName) {
    record.copy = CopyChange::Replaced;
    record.copyLocaleThen = ShownValue(copy.localeName).value_or("");
    record.copyLocaleNow = ShownValue(found.localeName).value_or("");
    return fresh;
  }
  const Owners owners = OwnersOf(copy, found.stored);
  for (const UserItem item : kAllItems) {
    const StoredValue& now = found.stored.at(item);
    if (owners.at(item) == Owner::Dfcheck || copy.before[item] == now) continue;
    record.updates.push_back({item, ShownValue(copy.before[item]), ShownValue(now)});
    copy.before[item] = now;
  }
  if (!record.updates.empty()) record.copy = CopyChange::Updated;
  copy.after.reset();
  copy.planned = false;
  copy.restoring.clear();
  return copy;
}

// The stored values as the plan leaves them, the separator and the order
// that the system derives from a new short date included.
StoredValues Planned(StoredValues values, const std::vector<Change>& plan) {
  for (const Change& change : plan) values[change.item] = DataOfText(*change.to);
  return values;
}

}  // namespace

std::vector<Change> PlanFix(const Diagnosis& diagnosis, const StoredValues& stored) {
  std::vector<Change> plan;
  if (!diagnosis.suggestion) return plan;
  const Suggestion& suggestion = *diagnosis.suggestion;
  const auto change = [&](UserItem item, const std::string& to) {
    if (stored.at(item) != DataOfText(to)) plan.push_back({item, ShownValue(stored.at(item)), to});
  };
  if (suggestion.shortDate) {
    change(UserItem::ShortDate, *suggestion.shortDate);
    change(UserItem::DateSep, DerivedValue(UserItem::DateSep, *suggestion.shortDate));
    change(UserItem::DateOrder, DerivedValue(UserItem::DateOrder, *suggestion.shortDate));
  }
  if (suggestion.calendarType && *suggestion.calendarType != diagnosis.format.calendarType)
    change(UserItem::CalendarType, std::to_string(*suggestion.calendarType));
  return plan;
}

std::optional<Refusal> CheckFixable(SettingsStore& store) {
  Found found;
  return FindSettings(store, found);
}

std::optional<Refusal> ApplyFix(const SettingsLock& lock, const std::vector<Change>& plan,
                                bool formatPasses, const Host& host, ActionRecord& record) {
  Found found;
  if (auto refusal = FindSettings(host.store, found)) return refusal;
  SavedCopy copy = CopyToKeep(found, formatPasses, record);
  if (plan.empty()) {
    // Nothing to set: only the user's choices since the last fix, recorded
    // in its copy as what it leaves, so that its undo keeps them.
    if (record.copy != CopyChange::Updated) {
      record.copy = CopyChange::None;
      record.updates.clear();
      return std::nullopt;
    }
    copy.after = found.stored;
  } else {
    // What the fix is to set, told before it sets any: an undo after a run
    // that ended among the writes tells them from the user's.
    copy.after = Planned(found.stored, plan);
    copy.planned = true;
  }
  Failure failure;
  const std::optional<WriteOrder> writes = WriteOrder::Announce(lock, host, found, copy, failure);
  if (!writes) {
    Refusal refusal(plan.empty() ? RefusalKind::CopyNotUpdated : RefusalKind::SaveFailed);
    refusal.failure = *failure;
    return refusal;
  }
  if (plan.empty()) {
    writes->Settle(std::nullopt);
    return std::nullopt;
  }

  if (auto refusal = writes->StoreSettings(*copy.after, Refused::Fails)) {
    if (const auto failed = writes->StoreSettings(found.stored, Refused::WrittenDirectly)) {
      refusal->putBack = PutBack::FixPutBackFailed;
      refusal->putBackSubject = failed->subject;
      refusal->putBackFailure = PutBackFailure(*failed);
    } else {
      const bool madeCopy = found.copy.state != CopyReading::State::Whole;
      const bool copyBack = !writes->Withdraw();
      refusal->putBack =
          madeCopy && copyBack ? PutBack::FixPutBackAndCopyRemoved : PutBack::FixPutBack;
    }
    return refusal;
  }

  // What the fix left as read back; where it cannot be read, the copy keeps
  // saying what the fix was to set.
  StoredValues after;
  if (ReadStoredValues(host.store, after)) {
    after = *copy.after;
    writes->Settle(std::nullopt);
  } else {
    copy.after = after;
    copy.planned = false;
    writes->Settle(copy);
  }
  record.changes = ChangesBetween(found.stored, after);
  record.applied = true;
  record.announced = host.broadcast.AnnounceChange();
  return std::nullopt;
}

}  // namespace dfcheck
