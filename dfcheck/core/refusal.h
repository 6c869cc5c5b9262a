// Why dfcheck did not do what was asked, and exits 2: one kind each, with
// what its text names. The words are made in one place, the report's.
#pragma once

#include <string>
#include <utility>

#include "dfcheck/core/host.h"

namespace dfcheck {

enum class RefusalKind {
  UnknownArgument,     // subject: the argument
  ArgumentGivenTwice,  // subject: the argument
  ArgumentsConflict,
  ServiceAccount,
  NoProfile,
  LockBusy,
  LockFailed,  // failure
  PolicyLocked,
  CopyUnreadable,    // failure
  CopyInvalid,       // subject: what is wrong, "Complete does not match the values it marks"
  CopyForeign,       // subject: the names that dfcheck does not write
  StoredUnreadable,  // subject: the value, failure
  LocaleChanged,     // then, now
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
  FixPutBackFailed,          // the copy is kept for --undo
  UndoPutBack,               // the values before the undo are back, the copy kept
  UndoPutBackFailed,
};

struct Refusal {
  explicit Refusal(RefusalKind what, std::string about = {})
      : kind(what), subject(std::move(about)) {}

  RefusalKind kind;
  std::string subject;
  SavedPlace place = SavedPlace::Copy;  // of a copy's refusal
  std::string failure;                  // the system's words
  std::string then, now;
  PutBack putBack = PutBack::NotNeeded;
  // Where putting back failed: the value, and the system's words (none:
  // it did not read back as written).
  std::string putBackSubject, putBackFailure;
};

}  // namespace dfcheck
