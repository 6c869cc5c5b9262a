#include "dfcheck/core/write_order.h"

#include <string>
#include <vector>

namespace dfcheck {

std::optional<WriteOrder> WriteOrder::Announce(const SettingsLock& lock, const Host& host,
                                               const Found& found,
                                               const std::optional<SavedCopy>& copy,
                                               Failure& failure) {
  failure.reset();
  if (!copy) return WriteOrder(lock, host, found, copy, found.copy.generation);
  const unsigned generation = NextGeneration(found.copy, found.copy.generation);
  failure = WriteCopy(lock, host.store, *copy, generation);
  if (!failure) return WriteOrder(lock, host, found, copy, generation);
  PutCopyBack(lock, host.store, found, *copy, generation);
  return std::nullopt;
}

std::optional<Refusal> WriteOrder::StoreSettings(const StoredValues& values,
                                                 Refused refused) const {
  return StoreValues(lock_, values, refused, host_);
}

CopyReading WriteOrder::Written() const {
  CopyReading written = found_.copy;
  if (!announced_) return written;
  for (const std::string& name : NamesOf(*announced_, generation_)) written.own.push_back(name);
  written.generations.insert(generation_);
  return written;
}

void WriteOrder::Settle(const std::optional<SavedCopy>& left) const {
  const CopyReading written = Written();
  std::vector<std::string> keep;
  if (announced_) keep = NamesOf(*announced_, generation_);
  if (left) {
    const unsigned generation = NextGeneration(written, generation_);
    if (!WriteCopy(lock_, host_.store, *left, generation)) keep = NamesOf(*left, generation);
  }
  RemoveCopyNames(lock_, host_.store, SavedPlace::Copy, written, keep);
  if (found_.legacy.state == CopyReading::State::Whole)
    RemoveCopyNames(lock_, host_.store, SavedPlace::LegacyCopy, found_.legacy);
}

Failure WriteOrder::Remove() const {
  // 1.0.0's first: left alone, it would count once the other is gone.
  if (found_.legacy.state == CopyReading::State::Whole)
    if (Failure failure =
            RemoveCopyNames(lock_, host_.store, SavedPlace::LegacyCopy, found_.legacy))
      return failure;
  if (found_.copy.state == CopyReading::State::None && !announced_) return std::nullopt;
  return RemoveCopyNames(lock_, host_.store, SavedPlace::Copy, Written());
}

Failure WriteOrder::Withdraw() const {
  if (!announced_) return std::nullopt;
  return PutCopyBack(lock_, host_.store, found_, *announced_, generation_);
}

}  // namespace dfcheck
