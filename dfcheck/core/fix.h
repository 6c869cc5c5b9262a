// --fix, --dry-run and --undo: the writes that apply the suggestion for the
// current user, the saved originals, and putting them back. Every failure
// leaves the settings and the saved copy as they were before the run.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "dfcheck/core/diagnosis.h"
#include "dfcheck/core/host.h"

namespace dfcheck {

// Values by item, UTF-8.
using InForce = std::map<UserItem, std::string>;

struct Write {
  UserItem item;
  std::string from, to;  // UTF-8
};

// The user's values that --fix changes for the diagnosis's suggestion, in
// order, from the values in force as the check read them: none without a
// suggestion; the calendar only where it changes; the separator and the
// order that the system derives from a new short date, where they change.
std::vector<Write> PlanFix(const Diagnosis& diagnosis, LocaleValues& locale);

// Why the fix or the undo cannot go ahead, or failed and put back what it
// had written; empty: none.
struct Refusal {
  std::string text;
  bool empty() const { return text.empty(); }
};

// What --fix would find: a fault in the saved copy, or a stored value that
// a saved copy could not hold, refuses the fix before it writes anything.
Refusal CheckFixable(SettingsStore& store);

struct Applied {
  Refusal refusal;
  std::vector<Write> writes;  // what changed, derived values included
  bool saved = false;         // originals were saved by this run
  bool announced = false;     // every program answered the broadcast in time
};

// Saves the stored originals once, whole, before any setting changes: a copy
// saved by an earlier fix is kept. Then writes the plan and announces the
// change. A failed write puts every earlier value back.
Applied ApplyFix(const std::vector<Write>& plan, const Host& host);

// Puts the saved originals back, removes the saved copy and announces the
// change. A failure puts back the values the undo had changed. Nothing
// saved, or a copy never completed: no writes, and nothingSaved set.
struct Undone : Applied {
  bool nothingSaved = false;
  bool unfinishedCopy = false;  // the copy was never completed
  // What the locale service would not take, stored directly: processes that
  // start from now on see it, and this one does not.
  InForce storedDirectly;
};
Undone Undo(const Host& host);

}  // namespace dfcheck
