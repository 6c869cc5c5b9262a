#include "dfcheck/core/undo.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dfcheck/core/copy_store.h"
#include "dfcheck/core/stored_values.h"
#include "dfcheck/core/value_owners.h"
#include "dfcheck/core/write_order.h"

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

// Records what the removal of the copies left of their values: the copy's
// names as the run's writes leave them.
void RecordRemoval(SettingsStore& store, const Found& found, const CopyReading& copy,
                   ActionRecord& record) {
  const auto left = [&](SavedPlace place, const CopyReading& reading) {
    std::vector<std::string> names = NamesLeft(store, place, reading);
    if (!names.empty()) record.leftOver.push_back({place, std::move(names)});
  };
  if (found.legacy.state == CopyReading::State::Whole) left(SavedPlace::LegacyCopy, found.legacy);
  if (!copy.own.empty()) left(SavedPlace::Copy, copy);
  record.copyRemoved = record.leftOver.empty();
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
    Failure failure;
    const std::optional<WriteOrder> writes =
        WriteOrder::Announce(lock, host, found, std::nullopt, failure);
    writes->Remove();
    Found left;
    left.copy = found.copy;
    RecordRemoval(host.store, left, writes->Written(), record);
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
  // Which units it puts back, and to what, told in the copy first: a unit
  // left part put back looks changed by the user, and the next run must
  // know better. A copy that does not tell what its fix left (1.0.0's, in
  // the key above) is told as one that does, in the copy's key: the values
  // now are the fix's, as the undo judged them, under the locale now.
  std::optional<SavedCopy> told;
  if (!wanted.empty()) {
    told = copy;
    if (!told->after) told->after = found.stored;
    if (!told->localeName) told->localeName = found.localeName;
  }
  Failure failure;
  const std::optional<WriteOrder> writes = WriteOrder::Announce(lock, host, found, told, failure);
  if (!writes) {
    Refusal refusal(RefusalKind::CopyNotUpdated);
    refusal.failure = *failure;
    return refusal;
  }
  std::optional<Refusal> refusal = writes->StoreSettings(wanted, Refused::WrittenDirectly);
  if (!refusal) {
    if (const Failure removal = writes->Remove()) {
      refusal = Refusal(RefusalKind::CopyNotRemoved);
      refusal->failure = *removal;
    } else {
      StoredValues now = found.stored;
      for (const auto& [item, value] : wanted) now[item] = value;  // as read back
      record.changes = ChangesBetween(found.stored, now);
      RecordRemoval(host.store, found, writes->Written(), record);
      if (&reading == &found.legacy) record.copyPlace = SavedPlace::LegacyCopy;
      record.applied = !record.changes.empty();
      if (record.applied) record.announced = host.broadcast.AnnounceChange();
      return std::nullopt;
    }
  }
  refusal->place = &reading == &found.copy ? SavedPlace::Copy : SavedPlace::LegacyCopy;
  if (const auto failed = writes->StoreSettings(found.stored, Refused::WrittenDirectly)) {
    refusal->putBack = PutBack::UndoPutBackFailed;
    refusal->putBackSubject = failed->subject;
    refusal->putBackFailure = PutBackFailure(*failed);
  } else {
    refusal->putBack = PutBack::UndoPutBack;
    writes->Withdraw();
  }
  return refusal;
}

}  // namespace dfcheck
