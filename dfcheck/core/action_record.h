// What --dry-run, --fix and --undo did or would do, as a record: the text
// in words and the JSON are renderings of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dfcheck/core/action.h"
#include "dfcheck/core/host.h"
#include "dfcheck/core/saved_copy.h"

namespace dfcheck {

// One stored value changed, as stored before and after: nothing where the
// value is not stored.
struct Change {
  UserItem item;
  std::optional<std::string> from, to;
};

// A value of the saved copy's "before the fix" that the user's later
// choice replaced.
struct CopyUpdate {
  UserItem item;
  std::optional<std::string> was, now;
};

// A value that the undo leaves as it is, since the user chose it after the
// fix: changed since, or the separator or the order of the short date that
// the user changed, which the fix had set alike.
struct KeptValue {
  UserItem item;
  std::optional<std::string> now, fixSet, before;
  std::optional<std::string> withShortDate;  // the user's short date that it goes with
};

enum class ActionResult {
  Done,
  NothingToChange,  // the fix: the check answers Information already
  NothingSaved,     // the undo: no copy
  UnfinishedCopy,   // the undo: a copy that a fix never completed
};

enum class CopyChange {
  None,
  Saved,     // a new copy of the values before the fix
  Updated,   // the user's later choices replace some values: updates
  Replaced,  // saved under another locale: copyLocaleThen, and replaced whole
  // Recording neither the locale nor what its fix set, under copyPlace: the
  // format now fails the check, so it was chosen since; replaced whole.
  ReplacedOutdated,
};

struct ActionRecord {
  Action kind = Action::Check;
  ActionResult result = ActionResult::Done;
  std::vector<Change> changes;  // would set, set or restored
  CopyChange copy = CopyChange::None;
  std::vector<CopyUpdate> updates;
  std::string copyLocaleThen, copyLocaleNow;
  SavedPlace copyPlace = SavedPlace::Copy;  // of the copy that was replaced or removed
  std::optional<SavedCopy> found;           // the undo's copy as it found it
  std::vector<KeptValue> kept;
  std::optional<bool> announced;  // every program answered the broadcast in time
  bool copyRemoved = false;       // its mark and every one of its values
  // Where removing the copy's values after its mark left some: no copy,
  // which the next --undo removes. The key and the names still there.
  struct LeftOver {
    SavedPlace place;
    std::vector<std::string> names;
  };
  std::vector<LeftOver> leftOver;
  // The check in a new process could not run: the check shown is this
  // process's own view, which may not show every change.
  Failure unconfirmed;
  bool applied = false;  // a setting changed
};

}  // namespace dfcheck
