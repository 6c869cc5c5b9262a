#include "dfcheck/core/value_owners.h"

#include <algorithm>
#include <string>

namespace dfcheck {
namespace {

// The value that the system writes for the item beside the short date.
StoredValue DerivedFrom(UserItem item, const StoredValue& shortDate) {
  if (!shortDate) return std::nullopt;
  return DataOfText(DerivedValue(item, TextOfData(*shortDate)));
}

}  // namespace

Owners OwnersOf(const SavedCopy& copy, const StoredValues& stored) {
  Owners owners;
  for (const UserItem item : kAllItems) owners[item] = Owner::Dfcheck;
  if (!copy.after) return owners;
  for (const Unit unit : kAllUnits) {
    const bool restoring =
        std::find(copy.restoring.begin(), copy.restoring.end(), unit) != copy.restoring.end();
    const UserItem head = ItemsOf(unit).front();
    for (const UserItem item : ItemsOf(unit)) {
      const StoredValue& now = stored.at(item);
      const bool left = now == copy.after->at(item) ||
                        ((copy.planned || restoring) && now == copy.before.at(item)) ||
                        // An undo that ended after it put the short date
                        // back, before it put right what the system derived.
                        (restoring && IsDerived(item) && stored.at(head) == copy.before.at(head) &&
                         now == DerivedFrom(item, copy.before.at(head)));
      if (!left) owners[item] = Owner::User;
    }
    if (owners[head] != Owner::User) continue;
    for (const UserItem item : ItemsOf(unit))
      if (IsDerived(item) && owners[item] == Owner::Dfcheck && stored.at(head) &&
          stored.at(item) == DerivedFrom(item, stored.at(head)))
        owners[item] = Owner::WithUsersShortDate;
  }
  return owners;
}

}  // namespace dfcheck
