// The copy of the user's stored values that --fix saves before it changes
// any, and that --undo puts back: its layout under the saved key.
//
// The copy lives in a key that dfcheck alone writes. It holds, for each
// item, the value stored before the fix and the value the fix is to set,
// before it writes any; once it has written them, the value it left, marked
// by Fixed; and the LocaleName of the key at the fix. Its values belong to
// a generation N (N.LocaleName, N.Before.sShortDate, N.After.sShortDate,
// N.Fixed, N.Restoring), and "Complete" = "N <SHA-256>" names the one
// generation in force and proves it whole: the digest covers exactly the
// names and data of N. A new generation is written beside the old one and
// the mark moved to it in one write, so that a copy is always whole or
// absent, however a run ends. Names are matched without regard to case, as
// the registry matches them; N is written in decimal, without leading
// zeros, from 1 to kLastGeneration and then from 1 again.
//
// dfcheck 1.0.0 kept its copy in the key above: each item under its own
// name, "Absent" listing those not stored, and "Complete" = "1".
#pragma once

#include <map>
#include <optional>
#include <set>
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
  // What the fix left, as read back; where it ended before it recorded
  // that, what it was to set (planned). Nothing for a 1.0.0 copy, and for
  // one of a 1.1.0 fix that ended before it recorded what it set.
  std::optional<StoredValues> after;
  bool planned = false;
  // The units that an undo had begun to put back when it ended, to the
  // values before: each value may be as the fix left it or as before.
  std::vector<Unit> restoring;

  friend bool operator==(const SavedCopy&, const SavedCopy&) = default;
};

// What is wrong with a value of a copy, and its name as stored.
struct CopyFault {
  enum class Kind {
    NotText,
    MarkMalformed,  // not "N <digest>"
    MarkMismatch,   // the digest is not that of its generation
    NameMalformed,  // a generation's name that dfcheck does not write so, as "02.Fixed"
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
  std::set<unsigned> generations;    // each that a name of dfcheck's holds
  CopyFault fault;                   // when Invalid
  std::vector<std::string> own;      // the names that dfcheck wrote, as stored
  std::vector<std::string> foreign;  // the others, as stored
  bool foreignSubkeys = false;       // the key has subkeys, which dfcheck never makes
};

// The highest generation that dfcheck writes: nine digits. The reader takes
// any that fits an unsigned (1.1.0 could go past nine).
inline constexpr unsigned kLastGeneration = 999'999'999;

// Value names compare without regard to case, as the registry compares them.
bool SameName(std::string_view a, std::string_view b);
// The name of a copy's completion mark, in either layout.
bool IsMarkName(std::string_view name);

CopyReading ReadCopy(const KeyValues& key);
// A 1.0.0 copy; a key without its mark is None, since it may not be dfcheck's.
CopyReading ReadLegacyCopy(const KeyValues& key);

// The generation that a run writes next, after the one given: the next
// that no name holds, from 1 again after kLastGeneration.
unsigned NextGeneration(const CopyReading& reading, unsigned after);

// The values that hold the copy as the given generation, the mark last.
std::vector<std::pair<std::string, RegistryData>> CopyValues(const SavedCopy& copy,
                                                             unsigned generation);

}  // namespace dfcheck
