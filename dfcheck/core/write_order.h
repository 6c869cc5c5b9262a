// The order in which --fix and --undo write the saved copy and the
// settings, in one place; both follow it, and only it writes either:
//
//   1. Announce: the run's generation of the copy, which tells what the run
//      is to do before it does any of it (the values before the fix and
//      what the fix is to set; the units an undo puts back, and to what),
//      each value written and read back, its mark last: the copy in force
//      moves to it in that one write, so it is whole or absent however the
//      run ends. An undo with nothing to tell announces nothing.
//   2. StoreSettings: the user's values, which only an announced run can
//      write.
//   3. For a fix, Settle: what it left, as read back, in a generation of its
//      own, marked as 1 is; then the older generations' names and 1.0.0's
//      copy. For an undo, Remove: 1.0.0's copy, then the copy, its mark
//      first, since without it the rest is no copy.
//   Where 2 fails: StoreSettings with the values before the run, then
//   Withdraw: the earlier generation's mark again, or no copy where there
//   was none.
//
// The generations a run writes are the next that no name holds
// (NextGeneration), so that names left over by a run that ended never mix
// with a new generation's.
#pragma once

#include <optional>

#include "dfcheck/core/copy_store.h"
#include "dfcheck/core/host.h"
#include "dfcheck/core/refusal.h"
#include "dfcheck/core/saved_copy.h"
#include "dfcheck/core/settings_lock.h"
#include "dfcheck/core/stored_values.h"

namespace dfcheck {

class WriteOrder {
 public:
  // Step 1, with the copy that the run announces, or none. Nothing, with
  // the failure, where it could not be written; the copy is then as it was.
  static std::optional<WriteOrder> Announce(const SettingsLock& lock, const Host& host,
                                            const Found& found,
                                            const std::optional<SavedCopy>& copy, Failure& failure);

  // Step 2: see StoreValues.
  std::optional<Refusal> StoreSettings(const StoredValues& values, Refused refused) const;

  // Step 3 of a fix, with what it left; with nothing, the announced
  // generation stays in force.
  void Settle(const std::optional<SavedCopy>& left) const;
  // Step 3 of an undo.
  Failure Remove() const;
  // After a failed step 2, once the settings are back.
  Failure Withdraw() const;

  // The copy's names as the run has written them: those found, and the
  // announced generation's.
  CopyReading Written() const;

 private:
  WriteOrder(const SettingsLock& lock, const Host& host, const Found& found,
             const std::optional<SavedCopy>& announced, unsigned generation)
      : lock_(lock), host_(host), found_(found), announced_(announced), generation_(generation) {}

  const SettingsLock& lock_;
  const Host& host_;
  const Found& found_;
  std::optional<SavedCopy> announced_;
  unsigned generation_;  // the announced, or the one in force
};

}  // namespace dfcheck
