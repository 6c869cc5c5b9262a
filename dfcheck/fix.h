// --fix, --dry-run and --undo: the writes that apply the suggestion for the
// current user, the saved originals, and putting them back.
#pragma once

#include <string>
#include <vector>

#include "dfcheck/diagnosis.h"
#include "dfcheck/host.h"

namespace dfcheck {

struct Write {
  UserItem item;
  std::string from, to;  // UTF-8
};

// The user's values that --fix writes for the diagnosis's suggestion, in
// order: none without one; the calendar only where it changes.
std::vector<Write> PlanFix(const Diagnosis& diagnosis, Host& host);

struct Applied {
  Failure failure;  // empty: done; otherwise the earlier values are back
  std::vector<Write> writes;
  bool saved = false;      // originals were saved by this run
  bool announced = false;  // every program answered the broadcast in time
};

// Saves the originals of what the plan changes, and the values derived from
// them, once: a value saved by an earlier fix is kept. Then writes the plan
// and announces the change. A failed write puts every earlier value back.
Applied ApplyFix(const std::vector<Write>& plan, Host& host);

// Puts the saved originals back, announces the change and removes the
// saved copy. Nothing saved: no writes, and nothingSaved set.
struct Undone : Applied {
  bool nothingSaved = false;
};
Undone Undo(Host& host);

}  // namespace dfcheck
