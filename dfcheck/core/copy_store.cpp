#include "dfcheck/core/copy_store.h"

#include <algorithm>

#include "dfcheck/core/stored_values.h"

namespace dfcheck {
namespace {

Refusal CopyRefusal(RefusalKind kind, SavedPlace place, std::string subject, Failure failure = {}) {
  Refusal refusal{kind};
  refusal.place = place;
  refusal.subject = std::move(subject);
  refusal.failure = std::move(failure);
  return refusal;
}

std::optional<Refusal> ReadPlace(SettingsStore& store, SavedPlace place, CopyReading& reading) {
  KeyValues key;
  const Failure failure = store.ReadSaved(place, key);
  if (!failure.empty()) return CopyRefusal(RefusalKind::CopyUnreadable, place, {}, failure);
  reading = place == SavedPlace::Copy ? ReadCopy(key) : ReadLegacyCopy(key);
  return std::nullopt;
}

std::string Listed(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}

}  // namespace

std::optional<Refusal> FindSettings(SettingsStore& store, Found& found) {
  if (auto refusal = ReadPlace(store, SavedPlace::Copy, found.copy)) return refusal;
  if (found.copy.state == CopyReading::State::Foreign)
    return CopyRefusal(RefusalKind::CopyForeign, SavedPlace::Copy, Listed(found.copy.foreign));
  if (found.copy.state == CopyReading::State::Invalid)
    return CopyRefusal(RefusalKind::CopyInvalid, SavedPlace::Copy, found.copy.fault);
  if (auto refusal = ReadPlace(store, SavedPlace::LegacyCopy, found.legacy)) return refusal;
  if (found.legacy.state == CopyReading::State::Invalid &&
      found.copy.state != CopyReading::State::Whole)
    return CopyRefusal(RefusalKind::CopyInvalid, SavedPlace::LegacyCopy, found.legacy.fault);
  if (auto refusal = ReadStoredValues(store, found.stored)) return refusal;
  const Failure failure = store.ReadLocaleName(found.localeName);
  if (failure.empty()) return std::nullopt;
  Refusal refusal{RefusalKind::StoredUnreadable};
  refusal.subject = "LocaleName";
  refusal.failure = failure;
  return refusal;
}

Failure WriteCopy(SettingsStore& store, const SavedCopy& copy, unsigned generation) {
  for (const auto& [name, data] : CopyValues(copy, generation))
    if (Failure failure = store.WriteSavedValue(SavedPlace::Copy, name, data); !failure.empty())
      return failure;
  return {};
}

Failure RemoveCopyNames(SettingsStore& store, SavedPlace place, const CopyReading& reading,
                        const std::vector<std::string>& keep) {
  const auto kept = [&keep](const std::string& name) {
    return std::any_of(keep.begin(), keep.end(),
                       [&name](const std::string& other) { return SameName(other, name); });
  };
  for (const std::string& name : reading.own)
    if (IsMarkName(name) && !kept(name))
      if (Failure failure = store.RemoveSavedValue(place, name); !failure.empty()) return failure;
  // Without its mark the rest is no copy: what is left over does no harm,
  // and the next fix removes it.
  for (const std::string& name : reading.own)
    if (!IsMarkName(name) && !kept(name)) store.RemoveSavedValue(place, name);
  store.RemoveEmptySavedKeys();
  return {};
}

Failure PutCopyBack(SettingsStore& store, const Found& found, const SavedCopy& written,
                    unsigned generation) {
  CopyReading ours;
  ours.own = NamesOf(written, generation);
  if (found.copy.state != CopyReading::State::Whole)
    return RemoveCopyNames(store, SavedPlace::Copy, ours);
  const auto mark = CopyValues(found.copy.copy, found.copy.generation).back();
  if (Failure failure = store.WriteSavedValue(SavedPlace::Copy, mark.first, mark.second);
      !failure.empty())
    return failure;
  return RemoveCopyNames(store, SavedPlace::Copy, ours, {mark.first});
}

std::vector<std::string> NamesOf(const SavedCopy& copy, unsigned generation) {
  std::vector<std::string> names;
  for (const auto& [name, data] : CopyValues(copy, generation)) names.push_back(name);
  return names;
}

}  // namespace dfcheck
