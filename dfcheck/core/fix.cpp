#include "dfcheck/core/fix.h"

#include <algorithm>
#include <string>

#include "dfcheck/core/copy_store.h"
#include "dfcheck/core/stored_values.h"

namespace dfcheck {
namespace {

// The system derives these from a short date that reads year, month, day
// joined by the checked text's separator.
const std::string kDerivedDateSep(1, kCheckedTextSep);
constexpr char kDerivedDateOrder[] = "2";  // year, month, day

// The copy that this fix keeps: the one there, where the user's values
// since the last fix replace those that they chose again; else the stored
// values now.
SavedCopy CopyToKeep(const Found& found, ActionRecord& record) {
  const SavedCopy fresh{found.localeName, found.stored, std::nullopt, {}};
  if (found.copy.state != CopyReading::State::Whole) {
    if (found.legacy.state != CopyReading::State::Whole) {
      record.copy = CopyChange::Saved;
      return fresh;
    }
    return {found.localeName, found.legacy.copy.before, std::nullopt, {}};
  }
  SavedCopy copy = found.copy.copy;
  if (copy.localeName != found.localeName) {
    record.copy = CopyChange::Replaced;
    record.copyLocaleThen = ShownValue(copy.localeName).value_or("");
    record.copyLocaleNow = ShownValue(found.localeName).value_or("");
    return fresh;
  }
  if (copy.after) {
    const auto update = [&](UserItem item) {
      if (copy.before[item] == found.stored.at(item)) return;
      record.updates.push_back(
          {item, ShownValue(copy.before[item]), ShownValue(found.stored.at(item))});
      copy.before[item] = found.stored.at(item);
    };
    // A unit that an undo had begun to put back holds no choice of the user's.
    for (const Unit unit : kAllUnits)
      if (!UnitHolds(unit, found.stored, *copy.after) &&
          std::find(copy.restoring.begin(), copy.restoring.end(), unit) == copy.restoring.end())
        for (const UserItem item : ItemsOf(unit)) update(item);
    if (!record.updates.empty()) record.copy = CopyChange::Updated;
  }
  copy.after.reset();
  copy.restoring.clear();
  return copy;
}

// The values that the plan leaves, the separator and the order that the
// system derives from a new short date included.
StoredValues PlannedValues(const std::vector<Change>& plan) {
  StoredValues values;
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
    change(UserItem::DateSep, kDerivedDateSep);
    change(UserItem::DateOrder, kDerivedDateOrder);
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
                                const Host& host, ActionRecord& record) {
  Found found;
  if (auto refusal = FindSettings(host.store, found)) return refusal;
  SavedCopy copy = CopyToKeep(found, record);
  const unsigned pending = found.copy.generation + 1;
  if (const Failure failure = WriteCopy(lock, host.store, copy, pending)) {
    PutCopyBack(lock, host.store, found, copy, pending);
    Refusal refusal(RefusalKind::SaveFailed);
    refusal.failure = *failure;
    return refusal;
  }

  if (auto refusal = StoreValues(lock, PlannedValues(plan), Refused::Fails, host)) {
    if (const auto failed = StoreValues(lock, found.stored, Refused::WrittenDirectly, host)) {
      refusal->putBack = PutBack::FixPutBackFailed;
      refusal->putBackSubject = failed->subject;
      refusal->putBackFailure = PutBackFailure(*failed);
    } else {
      const bool madeCopy = found.copy.state != CopyReading::State::Whole;
      const bool copyBack = !PutCopyBack(lock, host.store, found, copy, pending);
      refusal->putBack =
          madeCopy && copyBack ? PutBack::FixPutBackAndCopyRemoved : PutBack::FixPutBack;
    }
    return refusal;
  }

  // What the fix left, in a generation of its own, so that an undo can tell
  // what the user changed since. Until it is marked, the copy says only
  // what was there before, which an undo puts back whole.
  StoredValues after;
  if (ReadStoredValues(host.store, after)) {
    after = found.stored;
    for (const Change& change : plan) after[change.item] = DataOfText(*change.to);
  } else {
    CopyReading earlier = found.copy;
    for (const std::string& name : NamesOf(copy, pending)) earlier.own.push_back(name);
    copy.after = after;
    if (!WriteCopy(lock, host.store, copy, pending + 1))
      RemoveCopyNames(lock, host.store, SavedPlace::Copy, earlier, NamesOf(copy, pending + 1));
  }
  if (found.legacy.state == CopyReading::State::Whole)
    RemoveCopyNames(lock, host.store, SavedPlace::LegacyCopy, found.legacy);
  record.changes = ChangesBetween(found.stored, after);
  record.applied = true;
  record.announced = host.broadcast.AnnounceChange();
  return std::nullopt;
}

}  // namespace dfcheck
