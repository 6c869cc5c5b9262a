// The values of the user's locale that a fix changes, and what names them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace dfcheck {

// Writing the short date also rewrites the date separator and the date
// order from the pattern.
enum class UserItem { ShortDate, CalendarType, DateSep, DateOrder };

inline constexpr UserItem kAllItems[] = {UserItem::ShortDate, UserItem::CalendarType,
                                         UserItem::DateSep, UserItem::DateOrder};

// Those that the system derives from the short date, and which only a
// direct write of the stored value can set apart from it.
constexpr bool IsDerived(UserItem item) {
  return item == UserItem::DateSep || item == UserItem::DateOrder;
}

// What changes as one: the short date with the separator and the order
// that the system derives from it, and the calendar alone. The first item
// of each is the one written, which names the unit.
enum class Unit { ShortDate, Calendar };
inline constexpr Unit kAllUnits[] = {Unit::ShortDate, Unit::Calendar};
std::span<const UserItem> ItemsOf(Unit unit);

// The separator or the order that the system derives from a short date and
// writes beside it: the text between its first field and the next; 0 where
// the month comes first, 1 the day, 2 the year.
//   DerivedValue(UserItem::DateSep, "yyyy/M/d") == "/"
std::string DerivedValue(UserItem item, std::string_view shortDate);

// The registry value names under which the user's locale keeps them, and
// under which the saved copy keeps their originals.
std::string_view ValueName(UserItem item);
// The locale item (LOCALE_*) that the locale service gives and sets it as.
std::uint32_t LocaleItem(UserItem item);

}  // namespace dfcheck
