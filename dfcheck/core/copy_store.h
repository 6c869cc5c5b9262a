// The saved copy in the store, and what a fix or an undo finds before it
// writes anything: the copy, 1.0.0's copy, the stored values and the locale.
// The writes here are the steps that WriteOrder (write_order.h) puts in
// order for a run; nothing else calls them to write.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dfcheck/core/host.h"
#include "dfcheck/core/refusal.h"
#include "dfcheck/core/saved_copy.h"
#include "dfcheck/core/settings_lock.h"

namespace dfcheck {

struct Found {
  CopyReading copy;    // under SavedPlace::Copy
  CopyReading legacy;  // 1.0.0's, under SavedPlace::LegacyCopy
  StoredValues stored;
  StoredValue localeName;  // the stored values' LocaleName
};

// Refuses a copy that is unreadable, foreign or invalid (1.0.0's only where
// no whole copy stands beside it), and stored values that cannot be read.
// A fix or an undo reads them under the lock, which it holds for the run.
std::optional<Refusal> FindSettings(SettingsStore& store, Found& found);

// Writes the copy as the generation, its mark last, each read back afresh:
// until the mark is written, the copy in force is the one before, and the
// mark is written only over values that read back as written.
Failure WriteCopy(const SettingsLock& lock, SettingsStore& store, const SavedCopy& copy,
                  unsigned generation);

// Removes dfcheck's names of the place but those of keep, and then the keys
// left empty. The mark goes first, read back as gone: a failure to remove
// it is the one failure, since without it what is left is no copy (which
// NamesLeft tells, for a report that does not say it removed it).
Failure RemoveCopyNames(const SettingsLock& lock, SettingsStore& store, SavedPlace place,
                        const CopyReading& reading, const std::vector<std::string>& keep = {});

// The reading's names that are still under the place, as stored: all of
// them where the key cannot be read.
std::vector<std::string> NamesLeft(SettingsStore& store, SavedPlace place,
                                   const CopyReading& reading);

// Puts the copy back as it was before a run that wrote the generation: the
// earlier generation's mark again, or no copy where there was none.
Failure PutCopyBack(const SettingsLock& lock, SettingsStore& store, const Found& found,
                    const SavedCopy& written, unsigned generation);

// The names that a generation's values are written under.
std::vector<std::string> NamesOf(const SavedCopy& copy, unsigned generation);

}  // namespace dfcheck
