#include "dfcheck/core/undo.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dfcheck/core/copy_store.h"
#include "dfcheck/core/stored_values.h"

namespace dfcheck {
namespace {

// The values that the undo puts back, unit by unit; the units it keeps
// since the user changed them after the fix go into the record.
StoredValues ValuesToRestore(SavedCopy& copy, const StoredValues& stored, bool force,
                             ActionRecord& record) {
  StoredValues wanted;
  std::vector<Unit> restoring;
  for (const Unit unit : kAllUnits) {
    const bool begun =
        std::find(copy.restoring.begin(), copy.restoring.end(), unit) != copy.restoring.end();
    const bool restore = force || !copy.after || begun || UnitHolds(unit, stored, *copy.after);
    if (!restore) {
      const UserItem head = ItemsOf(unit).front();
      // Left as the fix found it, or put back already: nothing to keep.
      if (!UnitHolds(unit, copy.before, *copy.after) && !UnitHolds(unit, stored, copy.before))
        record.kept.push_back({head, ShownValue(stored.at(head)), ShownValue(copy.after->at(head)),
                               ShownValue(copy.before.at(head))});
      continue;
    }
    for (const UserItem item : ItemsOf(unit)) wanted[item] = copy.before.at(item);
    restoring.push_back(unit);
  }
  copy.restoring = restoring;
  return wanted;
}

// Removes the copy and 1.0.0's beside it, 1.0.0's first: left alone, it
// would count once the other is gone.
Failure RemoveCopies(const SettingsLock& lock, SettingsStore& store, const Found& found) {
  if (found.legacy.state == CopyReading::State::Whole)
    if (Failure failure = RemoveCopyNames(lock, store, SavedPlace::LegacyCopy, found.legacy))
      return failure;
  if (found.copy.state == CopyReading::State::None) return {};
  return RemoveCopyNames(lock, store, SavedPlace::Copy, found.copy);
}

}  // namespace

std::optional<Refusal> Undo(const SettingsLock& lock, bool force, const Host& host,
                            ActionRecord& record) {
  Found found;
  if (auto refusal = FindSettings(host.store, found)) return refusal;
  const CopyReading& reading =
      found.copy.state == CopyReading::State::Whole ? found.copy : found.legacy;
  if (reading.state != CopyReading::State::Whole) {
    if (found.copy.state == CopyReading::State::None) {
      record.result = ActionResult::NothingSaved;
      host.store.RemoveEmptySavedKeys();  // as a run that ended after removing the values left it
      return std::nullopt;
    }
    // What a run left that ended while it saved the copy or removed it.
    record.result = ActionResult::UnfinishedCopy;
    RemoveCopyNames(lock, host.store, SavedPlace::Copy, found.copy);
    return std::nullopt;
  }
  SavedCopy copy = reading.copy;
  record.found = copy;
  if (copy.localeName && copy.localeName != found.localeName && !force) {
    Refusal refusal(RefusalKind::LocaleChanged);
    refusal.place = SavedPlace::Copy;
    refusal.then = ShownValue(copy.localeName).value_or("");
    refusal.now = ShownValue(found.localeName).value_or("");
    return refusal;
  }

  const StoredValues wanted = ValuesToRestore(copy, found.stored, force, record);
  // Which units it puts back, told in the copy first: a unit left part put
  // back looks changed by the user, and the next run must know better.
  // Without what the fix left, every unit is put back anyway.
  const bool tellsCopy = copy.after && &reading == &found.copy && !wanted.empty();
  const unsigned generation = found.copy.generation + 1;
  if (tellsCopy) {
    if (const Failure failure = WriteCopy(lock, host.store, copy, generation)) {
      PutCopyBack(lock, host.store, found, copy, generation);
      Refusal refusal(RefusalKind::CopyNotUpdated);
      refusal.failure = *failure;
      return refusal;
    }
  }
  std::optional<Refusal> refusal = StoreValues(lock, wanted, Refused::WrittenDirectly, host);
  if (!refusal) {
    Found written = found;
    if (tellsCopy)
      for (const std::string& name : NamesOf(copy, generation)) written.copy.own.push_back(name);
    const Failure failure = RemoveCopies(lock, host.store, written);
    if (!failure) {
      StoredValues now = found.stored;
      for (const auto& [item, value] : wanted) now[item] = value;  // as read back
      record.changes = ChangesBetween(found.stored, now);
      record.copyRemoved = true;
      record.applied = !record.changes.empty();
      if (record.applied) record.announced = host.broadcast.AnnounceChange();
      return std::nullopt;
    }
    refusal = Refusal(RefusalKind::CopyNotRemoved);
    refusal->failure = *failure;
  }
  if (const auto failed = StoreValues(lock, found.stored, Refused::WrittenDirectly, host)) {
    refusal->putBack = PutBack::UndoPutBackFailed;
    refusal->putBackSubject = failed->subject;
    refusal->putBackFailure = PutBackFailure(*failed);
  } else {
    refusal->putBack = PutBack::UndoPutBack;
    if (tellsCopy) PutCopyBack(lock, host.store, found, copy, generation);
  }
  return refusal;
}

}  // namespace dfcheck
