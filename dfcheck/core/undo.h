// --undo: puts back what the last fix changed and the user has not changed
// since, and removes the saved copy: once each value is put back or the
// user's own, nothing in it is needed. A refusal leaves the settings as they
// were before the run and a copy in force that a next undo ends as this one
// would have; but where putting the values back failed too
// (UndoPutBackFailed), each value that the undo was putting back is as
// before the undo or as before the fix, and the copy, kept, has --undo run
// again put the values before the fix back. Values of the copy that could
// not be removed after its mark are listed (ActionRecord::leftOver), never
// said removed.
#pragma once

#include <optional>

#include "dfcheck/core/action_record.h"
#include "dfcheck/core/host.h"
#include "dfcheck/core/refusal.h"
#include "dfcheck/core/settings_lock.h"

namespace dfcheck {

// Each value is put back where it still holds what the fix left; one that
// the user changed since is kept and listed, and so are the separator and
// the order that go with a short date the user chose (see OwnersOf). A
// unit (the short date with the separator and the order that derive from
// it, or the calendar) is written as one. force puts every saved value
// back whatever changed. Refused unless forced: a copy saved under another
// locale than the user's now, and one that records no locale while the
// format now fails the check (formatPasses: the check answers Information,
// without --strict), which a fix never leaves.
std::optional<Refusal> Undo(const SettingsLock& lock, bool force, bool formatPasses,
                            const Host& host, ActionRecord& record);

}  // namespace dfcheck
