// Whose each stored value is since the last fix: as one of dfcheck's own
// runs may have left it, or chosen since by the user or another program.
// Judged value by value, so that a setting changed in part keeps what
// changed and can give back what did not.
#pragma once

#include <map>

#include "dfcheck/core/saved_copy.h"
#include "dfcheck/core/user_item.h"

namespace dfcheck {

enum class Owner {
  Dfcheck,  // as the fix left it, or as a run of dfcheck's that ended may have left it
  User,     // no run of dfcheck's leaves it: chosen since the fix
  // A separator or an order that the fix set and that the user's own short
  // date derives too, as the settings panel writes them with it.
  WithUsersShortDate,
};
using Owners = std::map<UserItem, Owner>;

// Against what the copy records of its fix: what it left, or what it was to
// set where it ended first (then the values before it are its own too); and
// for a unit that an undo had begun to put back, the values before the fix
// and those the system derives from their short date. Every value is
// dfcheck's where the copy does not record what its fix set.
Owners OwnersOf(const SavedCopy& copy, const StoredValues& stored);

}  // namespace dfcheck
