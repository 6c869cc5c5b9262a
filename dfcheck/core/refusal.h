// Why dfcheck did not do what was asked, and exits 2: one kind each, with
// what its text names. The words are made in one place, the report's.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "dfcheck/core/host.h"
#include "dfcheck/core/saved_copy.h"

namespace dfcheck {

enum class RefusalKind {
  UnknownArgument,     // subject: the argument
  ArgumentGivenTwice,  // subject: the argument
  ArgumentsConflict,   // subject and second: the two arguments
  ForceWithoutUndo,
  LanguageMissing,  // --lang with nothing after it
  UnknownLanguage,  // subject: what --lang was given
  ServiceAccount,
  NoProfile,
  LockBusy,
  LockFailed,  // failure
  PolicyLocked,
  CopyUnreadable,    // failure
  CopyInvalid,       // fault
  CopyForeign,       // foreign
  StoredUnreadable,  // subject: the value, failure
  LocaleChanged,     // then, now
  CopyOutdated,      // place: a copy with no locale, and a format that fails the check
  SaveFailed,        // failure
  CopyNotUpdated,    // failure
  WriteFailed,       // subject: the value, failure, putBack
  NotReadBack,       // subject: the value, putBack
  CopyNotRemoved,    // failure, putBack
};

// After a failed write: what became of the values that the run had changed.
enum class PutBack {
  NotNeeded,
  FixPutBack,                // the values before the fix are back
  FixPutBackAndCopyRemoved,  // and the copy that this run saved is gone
  // Each value that the fix was setting is as before it or as it set it;
  // the copy in force holds the values before the fix, for --undo.
  FixPutBackFailed,
  UndoPutBack,  // the values before the undo are back, the copy kept
  // Each value that the undo was putting back is as before the undo or as
  // before the fix; the copy is kept, and --undo again puts it back.
  UndoPutBackFailed,
};

struct Refusal {
  explicit Refusal(RefusalKind what, std::string about = {})
      : kind(what), subject(std::move(about)) {}

  RefusalKind kind;
  std::string subject;
  std::string second;                   // of two arguments that conflict
  SavedPlace place = SavedPlace::Copy;  // of a copy's refusal
  SystemError failure;
  CopyFault fault;                   // what is wrong with the copy
  std::vector<std::string> foreign;  // names that dfcheck does not write, and
  bool foreignSubkeys = false;       // whether there are subkeys too
  std::string then, now;
  PutBack putBack = PutBack::NotNeeded;
  // Where putting back failed: the value, and the failure (nothing: it
  // did not read back as written).
  std::string putBackSubject;
  Failure putBackFailure;
};

}  // namespace dfcheck
