#include "dfcheck/core/copy_store.h"

#include <algorithm>

#include "dfcheck/core/stored_values.h"

namespace dfcheck {
namespace {

// On a failure the reading is left as it was; the refusal carries the place, so that its text can
// name the right key.
std::optional<Refusal> ReadPlace(SettingsStore& store, SavedPlace place, CopyReading& reading) {
  KeyValues key;
  if (const Failure failure = store.ReadSaved(place, key)) {
    Refusal refusal(RefusalKind::CopyUnreadable);
    refusal.place = place;
    refusal.failure = *failure;
    return refusal;
  }
  reading = place == SavedPlace::Copy ? ReadCopy(key) : ReadLegacyCopy(key);
  return std::nullopt;
}

Refusal Invalid(SavedPlace place, const CopyReading& reading) {
  Refusal refusal(RefusalKind::CopyInvalid);
  refusal.place = place;
  refusal.fault = reading.fault;
  return refusal;
}

using SavedValues = std::vector<std::pair<std::string, RegistryData>>;

// The one way that dfcheck writes the copy's values: each written, and then
// all read back afresh.
Failure WriteSavedValues(const SettingsLock&, SettingsStore& store, const SavedValues& values) {
  for (const auto& [name, data] : values)
    if (Failure failure = store.WriteSavedValue(SavedPlace::Copy, name, data)) return failure;
  KeyValues key;
  if (Failure failure = store.ReadSaved(SavedPlace::Copy, key)) return failure;
  for (const auto& written : values) {
    const auto found = std::find_if(
        key.values.begin(), key.values.end(),
        [&written](const auto& value) { return SameName(value.first, written.first); });
    if (found == key.values.end() || found->second != written.second)
      return SystemError{SystemError::Kind::NotReadBack, written.first, 0};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Refusal> FindSettings(SettingsStore& store, Found& found) {
  if (auto refusal = ReadPlace(store, SavedPlace::Copy, found.copy)) return refusal;
  if (found.copy.state == CopyReading::State::Foreign) {
    Refusal refusal(RefusalKind::CopyForeign);
    refusal.foreign = found.copy.foreign;
    refusal.foreignSubkeys = found.copy.foreignSubkeys;
    return refusal;
  }
  if (found.copy.state == CopyReading::State::Invalid) return Invalid(SavedPlace::Copy, found.copy);
  if (auto refusal = ReadPlace(store, SavedPlace::LegacyCopy, found.legacy)) return refusal;
  // Beside a whole copy an invalid legacy one is let through, but found.legacy keeps its Invalid
  // state for the caller to see.
  if (found.legacy.state == CopyReading::State::Invalid &&
      found.copy.state != CopyReading::State::Whole)
    return Invalid(SavedPlace::LegacyCopy, found.legacy);
  if (auto refusal = ReadStoredValues(store, found.stored)) return refusal;
  const Failure failure = store.ReadLocaleName(found.localeName);
  if (!failure) return std::nullopt;
  Refusal refusal(RefusalKind::StoredUnreadable, "LocaleName");
  refusal.failure = *failure;
  return refusal;
}

Failure WriteCopy(const SettingsLock& lock, SettingsStore& store, const SavedCopy& copy,
                  unsigned generation) {
  SavedValues values = CopyValues(copy, generation);
  const SavedValues mark{values.back()};
  values.pop_back();
  if (Failure failure = WriteSavedValues(lock, store, values)) return failure;
  return WriteSavedValues(lock, store, mark);
}

Failure RemoveCopyNames(const SettingsLock&, SettingsStore& store, SavedPlace place,
                        const CopyReading& reading, const std::vector<std::string>& keep) {
  const auto kept = [&keep](const std::string& name) {
    return std::any_of(keep.begin(), keep.end(),
                       [&name](const std::string& other) { return SameName(other, name); });
  };
  for (const std::string& name : reading.own) {
    if (!IsMarkName(name) || kept(name)) continue;
    if (Failure failure = store.RemoveSavedValue(place, name)) return failure;
    KeyValues key;
    if (Failure failure = store.ReadSaved(place, key)) return failure;
    if (std::any_of(key.values.begin(), key.values.end(),
                    [](const auto& value) { return IsMarkName(value.first); }))
      return SystemError{SystemError::Kind::NotReadBack, name, 0};
  }
  // Without its mark the rest is no copy: what is left over does no harm,
  // and the next fix removes it.
  for (const std::string& name : reading.own)
    if (!IsMarkName(name) && !kept(name)) store.RemoveSavedValue(place, name);
  store.RemoveEmptySavedKeys();
  return std::nullopt;
}

std::vector<std::string> NamesLeft(SettingsStore& store, SavedPlace place,
                                   const CopyReading& reading) {
  KeyValues key;
  if (store.ReadSaved(place, key)) return reading.own;
  std::vector<std::string> left;
  for (const auto& value : key.values)
    if (std::any_of(reading.own.begin(), reading.own.end(),
                    [&value](const std::string& own) { return SameName(own, value.first); }))
      left.push_back(value.first);
  return left;
}

Failure PutCopyBack(const SettingsLock& lock, SettingsStore& store, const Found& found,
                    const SavedCopy& written, unsigned generation) {
  CopyReading ours;
  ours.own = NamesOf(written, generation);
  if (found.copy.state != CopyReading::State::Whole)
    return RemoveCopyNames(lock, store, SavedPlace::Copy, ours);
  const SavedValues mark{CopyValues(found.copy.copy, found.copy.generation).back()};
  if (Failure failure = WriteSavedValues(lock, store, mark)) return failure;
  return RemoveCopyNames(lock, store, SavedPlace::Copy, ours, {mark.front().first});
}

std::vector<std::string> NamesOf(const SavedCopy& copy, unsigned generation) {
  std::vector<std::string> names;
  for (const auto& [name, data] : CopyValues(copy, generation)) names.push_back(name);
  return names;
}

}  // namespace dfcheck
