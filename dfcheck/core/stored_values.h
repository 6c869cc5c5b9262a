// Reading and writing the user's four stored values as one set.
#pragma once

#include <optional>
#include <vector>

#include "dfcheck/core/action_record.h"
#include "dfcheck/core/host.h"
#include "dfcheck/core/refusal.h"
#include "dfcheck/core/saved_copy.h"
#include "dfcheck/core/settings_lock.h"

namespace dfcheck {

// The four stored values; a refusal where one cannot be read or is not text.
std::optional<Refusal> ReadStoredValues(SettingsStore& store, StoredValues& values);

// What becomes of a value that the locale service refuses: the write
// fails, or the value is written directly, for values that must be put
// back as they were whatever the service takes.
enum class Refused { Fails, WrittenDirectly };

// The one way that dfcheck writes the user's stored values: makes those of
// the items given the values given, and then reads each back afresh. A
// short date or a calendar goes through the locale service, which keeps
// the system's own view in step and derives the separator and the order
// from the short date again; whatever then differs is written directly.
// The first failure ends it, naming the item: a refusal of kind
// WriteFailed or NotReadBack.
std::optional<Refusal> StoreValues(const SettingsLock& lock, const StoredValues& values,
                                   Refused refused, const Host& host);

// Why putting back failed, as a refusal of its own tells it: the system's
// failure, or nothing where the value did not read back as written.
Failure PutBackFailure(const Refusal& failed);

// Both hold the same values of the unit's items.
bool UnitHolds(Unit unit, const StoredValues& values, const StoredValues& held);

// The items whose stored value differs between the two, in the order of
// kAllItems, as stored texts.
std::vector<Change> ChangesBetween(const StoredValues& from, const StoredValues& to);

}  // namespace dfcheck
