#include "dfcheck/core/undo.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dfcheck/core/copy_store.h"
#include "dfcheck/core/stored_values.h"
#include "dfcheck/core/value_owners.h"

namespace dfcheck {
namespace {

// The values that the undo puts back, unit by unit: each as before the fix,
// but one that the user chose since, which is kept as it is and goes into
// the record. The units that it changes are told in the copy, whose values
// before become those it puts back.
StoredValues ValuesToRestore(SavedCopy& copy, const StoredValues& stored, bool force,
                             ActionRecord& record) {
  const Owners owners = OwnersOf(copy, stored);
  StoredValues wanted;
  std::vector<Unit> restoring;
  for (const Unit unit : kAllUnits) {
    StoredValues unitWanted;
    for (const UserItem item : ItemsOf(unit)) {
      const Owner owner = owners.at(item);
      const bool keep = !force && owner != Owner::Dfcheck;
      unitWanted[item] = keep ? stored.at(item) : copy.before.at(item);
      if (!keep || stored.at(item) == copy.before.at(item)) continue;
      KeptValue kept{item, ShownValue(stored.at(item)), ShownValue(copy.after->at(item)),
                     ShownValue(copy.before.at(item)), std::nullopt};
      if (owner == Owner::WithUsersShortDate)
        kept.withShortDate = ShownValue(stored.at(UserItem::ShortDate));
      record.kept.push_back(kept);
    }
    if (UnitHolds(unit, unitWanted, stored)) continue;
    // Each value of the unit, those kept too: the short date's write
    // through the locale service rewrites the others.
    for (const auto& [item, value] : unitWanted) wanted[item] = copy.before[item] = value;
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

std::optional<Refusal> Undo(const SettingsLock& lock, bool force, bool formatPasses,
                            const Host& host, ActionRecord& record) {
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
  // Without the locale, a switch cannot be told from a choice; a fix leaves
  // a format that passes, so one that fails was chosen since.
  if (!copy.localeName && !formatPasses && !force) {
    Refusal refusal(RefusalKind::CopyOutdated);
    refusal.place = &reading == &found.copy ? SavedPlace::Copy : SavedPlace::LegacyCopy;
    return refusal;
  }

  const StoredValues wanted = ValuesToRestore(copy, found.stored, force, record);
  // Which units it puts back, told in the copy first: a unit left part put
  // back looks changed by the user, and the next run must know better.
  // Without what the fix left, every unit is put back anyway.
  const bool tellsCopy = copy.after && &reading == &found.copy && !wanted.empty();
  const unsigned generation = NextGeneration(found.copy, found.copy.generation);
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
      if (&reading == &found.legacy) record.copyPlace = SavedPlace::LegacyCopy;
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
