// --fix and --dry-run: the writes that apply the suggestion for the current
// user, with the values before them saved first. A refusal leaves the
// settings as they were before the run, and a copy in force that an undo
// ends with as it would have before; but where putting the values back
// failed too (FixPutBackFailed), each value that the fix was setting is as
// before it or as it set it, and the copy in force holds the values before
// the fix, which --undo puts back. Values that a refused run wrote beside
// the copy and could not remove again have no mark: no copy, and the next
// run removes them.
#pragma once

#include <optional>
#include <vector>

#include "dfcheck/core/action_record.h"
#include "dfcheck/core/diagnosis.h"
#include "dfcheck/core/host.h"
#include "dfcheck/core/refusal.h"
#include "dfcheck/core/saved_copy.h"
#include "dfcheck/core/settings_lock.h"

namespace dfcheck {

// The values that --fix changes for the diagnosis's suggestion, from the
// stored values: none without a suggestion; the calendar only where it
// changes; the separator and the order that the system derives from a new
// short date, where they change.
std::vector<Change> PlanFix(const Diagnosis& diagnosis, const StoredValues& stored);

// What --fix would find: a fault in the saved copy, or a stored value that
// cannot be read, refuses the fix before it writes anything.
std::optional<Refusal> CheckFixable(SettingsStore& store);

// Saves the values before the fix unless a copy holds them already, keeping
// the user's latest own choices in it (value by value, see OwnersOf);
// records what it is to set, writes the plan, records in the copy what it
// left, and announces the change. With no plan, it only records the user's
// choices in a copy that a fix left. A copy that records neither the locale
// nor what its fix set (1.0.0's) is replaced where the format fails the
// check (formatPasses: it answers Information, without --strict), since
// such a fix left one that passes. The record tells what changed; a
// refusal, what failed and what became of the earlier values.
std::optional<Refusal> ApplyFix(const SettingsLock& lock, const std::vector<Change>& plan,
                                bool formatPasses, const Host& host, ActionRecord& record);

}  // namespace dfcheck
