// The system behind dfcheck for unit tests: the user's stored values, the
// saved copy and the broadcast in memory, kept in step with a fake locale.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "dfcheck/host.h"
#include "settings/locale_items.h"
#include "tests/support/fake_locale.h"

class FakeHost final : public dfcheck::Host {
 public:
  using UserItem = dfcheck::UserItem;

  explicit FakeHost(FakeLocale& locale) : locale_(locale) {}

  dfcheck::Account account = dfcheck::Account::SignedInUser;
  std::map<UserItem, std::string> stored;  // HKCU\Control Panel\International
  std::map<UserItem, std::string> saved;   // the saved copy
  std::set<UserItem> refused;              // SetUserValue fails for these
  bool saveFails = false;
  bool announcedInTime = true;
  int announcements = 0;

  // The user's format, stored and answered by the locale alike.
  void Hold(const std::string& shortDate, const std::string& dateSep, const std::string& order,
            const std::string& calendarType) {
    stored = {{UserItem::ShortDate, shortDate},
              {UserItem::DateSep, dateSep},
              {UserItem::DateOrder, order},
              {UserItem::CalendarType, calendarType}};
    locale_.Answer(locale_item::kShortDate, shortDate);
    locale_.Answer(locale_item::kDateSep, dateSep);
    locale_.Answer(locale_item::kCalendarType, calendarType);
  }

  dfcheck::Account CurrentAccount() override { return account; }
  std::string Decode(std::string_view bytes, std::uint32_t) override { return std::string(bytes); }

  // The stored values are in force, in UTF-8 already.
  std::optional<std::string> LocaleValue(UserItem item) override { return UserValue(item); }

  std::optional<std::string> UserValue(UserItem item) override {
    const auto found = stored.find(item);
    if (found == stored.end()) return std::nullopt;
    return found->second;
  }

  // As the system does: a short date brings its own separator and order.
  dfcheck::Failure SetUserValue(UserItem item, const std::string& value) override {
    if (refused.count(item) != 0) return "Access is denied (error 5)";
    stored[item] = value;
    if (item == UserItem::ShortDate) {
      locale_.Answer(locale_item::kShortDate, value);
      stored[UserItem::DateSep] = SeparatorOf(value);
      stored[UserItem::DateOrder] = OrderOf(value);
      locale_.Answer(locale_item::kDateSep, SeparatorOf(value));
    }
    if (item == UserItem::CalendarType) locale_.Answer(locale_item::kCalendarType, value);
    return {};
  }

  dfcheck::Failure SetStoredValue(UserItem item, const std::string& value) override {
    stored[item] = value;
    return {};
  }

  dfcheck::Failure ReadSaved(std::map<UserItem, std::string>& copy) override {
    copy = saved;
    return {};
  }
  dfcheck::Failure Save(UserItem item, const std::string& value) override {
    if (saveFails) return "The disk is full (error 112)";
    saved[item] = value;
    return {};
  }
  dfcheck::Failure RemoveSaved() override {
    saved.clear();
    return {};
  }
  std::string SavedLocation() override { return "HKCU\\Software\\DateFormatCheck"; }

  bool AnnounceChange() override {
    ++announcements;
    return announcedInTime;
  }

 private:
  static bool IsField(char c) { return c == 'y' || c == 'M' || c == 'd'; }
  // The text between the first field and the next.
  static std::string SeparatorOf(const std::string& pattern) {
    std::size_t start = 0;
    while (start < pattern.size() && !IsField(pattern[start])) ++start;
    while (start < pattern.size() && IsField(pattern[start])) ++start;
    std::size_t end = start;
    while (end < pattern.size() && !IsField(pattern[end])) ++end;
    return pattern.substr(start, end - start);
  }
  static std::string OrderOf(const std::string& pattern) {
    for (const char c : pattern) {
      if (c == 'M') return "0";
      if (c == 'd') return "1";
      if (c == 'y') return "2";
    }
    return "0";
  }

  FakeLocale& locale_;
};
