// The copy of the user's stored values that --fix saves before it changes
// any, and that --undo puts back: its layout under the saved key.
//
// The copy lives in a key that dfcheck alone writes. It holds, for each
// item, the value stored before the fix and, once the fix has written its
// values, the value it left; and the LocaleName of the key at the fix. Its
// values belong to a generation N (N.LocaleName, N.Before.sShortDate,
// N.After.sShortDate, N.Fixed, N.Restoring), and "Complete" = "N <SHA-256>" names the
// one generation in force and proves it whole: the digest covers exactly
// the names and data of N. A new generation is written beside the old one
// and the mark moved to it in one write, so that a copy is always whole or
// absent, however a run ends. Names are matched without regard to case,
// as the registry matches them.
//
// dfcheck 1.0.0 kept its copy in the key above: each item under its own
// name, "Absent" listing those not stored, and "Complete" = "1".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dfcheck/core/host.h"

namespace dfcheck {

// The four items as stored; each item has an entry.
using StoredValues = std::map<UserItem, StoredValue>;

struct SavedCopy {
  StoredValue localeName;  // the key's LocaleName at the fix; nothing for a 1.0.0 copy
  StoredValues before;
  // What the fix left; nothing where it ended before it could record that,
  // and for a 1.0.0 copy.
  std::optional<StoredValues> after;
  // The units that an undo had begun to put back when it ended: their
  // values may be part the fix's and part those before it.
  std::vector<Unit> restoring;

  friend bool operator==(const SavedCopy&, const SavedCopy&) = default;
};

// What is wrong with a value of a copy, and its name as stored.
struct CopyFault {
  enum class Kind {
    NotText,
    MarkMalformed,  // not "N <digest>"
    MarkMismatch,   // the digest is not that of its generation
    LegacyMarkNotOne,
    LegacyAbsentUnknown,   // "Absent" names a value that dfcheck does not save
    LegacySavedAndAbsent,  // the value is there and also listed in "Absent"
    LegacyNeither,         // neither
  };
  Kind kind = Kind::NotText;
  std::string name;
};

struct CopyReading {
  enum class State {
    None,        // no copy
    Unfinished,  // dfcheck's names only, and no mark: a run ended while saving or removing
    Whole,
    Foreign,  // names that dfcheck does not write, and no mark
    Invalid,  // a mark that does not prove its generation, or a value that is not text
  } state = State::None;
  SavedCopy copy;                    // when Whole
  unsigned generation = 0;           // of the copy when Whole; the highest seen otherwise
  CopyFault fault;                   // when Invalid
  std::vector<std::string> own;      // the names that dfcheck wrote, as stored
  std::vector<std::string> foreign;  // the others, as stored
  bool foreignSubkeys = false;       // the key has subkeys, which dfcheck never makes
};

// Value names compare without regard to case, as the registry compares them.
bool SameName(std::string_view a, std::string_view b);
// The name of a copy's completion mark, in either layout.
bool IsMarkName(std::string_view name);

CopyReading ReadCopy(const KeyValues& key);
// A 1.0.0 copy; a key without its mark is None, since it may not be dfcheck's.
CopyReading ReadLegacyCopy(const KeyValues& key);

// The values that hold the copy as the given generation, the mark last.
std::vector<std::pair<std::string, RegistryData>> CopyValues(const SavedCopy& copy,
                                                             unsigned generation);

}  // namespace dfcheck
