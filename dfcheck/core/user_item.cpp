#include "dfcheck/core/user_item.h"

#include <algorithm>

#include "settings/locale_items.h"

namespace dfcheck {

std::span<const UserItem> ItemsOf(Unit unit) {
  static constexpr UserItem kShortDate[] = {UserItem::ShortDate, UserItem::DateSep,
                                            UserItem::DateOrder};
  static constexpr UserItem kCalendar[] = {UserItem::CalendarType};
  if (unit == Unit::ShortDate) return kShortDate;
  return kCalendar;
}

namespace {

constexpr bool IsDateField(char c) { return c == 'd' || c == 'M' || c == 'y'; }

}  // namespace

std::string DerivedValue(UserItem item, std::string_view shortDate) {
  if (item == UserItem::DateOrder) {
    for (const char c : shortDate) {
      if (c == 'M') return "0";
      if (c == 'd') return "1";
      if (c == 'y') return "2";
    }
    return "0";
  }
  const auto field = std::find_if(shortDate.begin(), shortDate.end(), IsDateField);
  const auto start = std::find_if_not(field, shortDate.end(), IsDateField);
  return std::string(start, std::find_if(start, shortDate.end(), IsDateField));
}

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
