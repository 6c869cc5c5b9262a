/*
 * Both switches leave the date order to the return after them, so every path gives a value, and a
 * number outside the enum would be answered as the date order too.
 */
#include "dfcheck/core/user_item.h"

#include "settings/locale_items.h"

namespace dfcheck {

std::string_view ValueName(UserItem item) {
  switch (item) {
    case UserItem::ShortDate: return "sShortDate";
    case UserItem::CalendarType: return "iCalendarType";
    case UserItem::DateSep: return "sDate";
    case UserItem::DateOrder: break;
  }
  return "iDate";
}

std::uint32_t LocaleItem(UserItem item) {
  switch (item) {
    case UserItem::ShortDate: return locale_item::kShortDate;
    case UserItem::CalendarType: return locale_item::kCalendarType;
    case UserItem::DateSep: return locale_item::kDateSep;
    case UserItem::DateOrder: break;
  }
  return locale_item::kDateOrder;
}

}  // namespace dfcheck
