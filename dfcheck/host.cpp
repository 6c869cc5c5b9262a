#include "dfcheck/host.h"

namespace dfcheck {

std::string_view ValueName(UserItem item) {
  switch (item) {
    case UserItem::ShortDate:
      return "sShortDate";
    case UserItem::CalendarType:
      return "iCalendarType";
    case UserItem::DateSep:
      return "sDate";
    case UserItem::DateOrder:
      break;
  }
  return "iDate";
}

}  // namespace dfcheck
