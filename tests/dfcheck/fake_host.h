// The system behind dfcheck for unit tests: the user's stored values, the
// saved copy, the lock and the broadcast in memory, kept in step with a fake
// locale. Every write can be made the last one the process makes: the
// writes after it are dropped, as if the process had been killed.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "dfcheck/core/host.h"
#include "settings/locale_items.h"
#include "tests/support/fake_locale.h"

// One double for every job, since a kill ends the writes of them all.
class FakeHost final : public dfcheck::AccountLock,
                       public dfcheck::LocaleValues,
                       public dfcheck::SettingsStore,
                       public dfcheck::ChangeBroadcast {
 public:
  using UserItem = dfcheck::UserItem;

  explicit FakeHost(FakeLocale& locale) : locale_(locale) {}

  operator dfcheck::Host() { return {*this, *this, *this, *this}; }

  dfcheck::Account account = dfcheck::Account::SignedInUser;
  std::map<UserItem, std::string> stored;  // HKCU\Control Panel\International
  std::set<UserItem> storedNotText;        // stored values of another kind
  dfcheck::SavedKey saved;                 // the saved copy
  std::set<UserItem> refused;              // SetUserValue fails for these
  bool saveFails = false;
  bool removeSavedFails = false;
  bool lockedElsewhere = false;  // another run holds the lock
  bool locked = false;
  int killAfterWrite = 0;  // the write, counted from 1, after which the process ends
  int writes = 0;
  int dropped = 0;  // writes made after the kill, and so lost
  int writesWithoutLock = 0;
  bool announcedInTime = true;
  int announcements = 0;

  // The user's format, stored and answered by the locale alike.
  void Hold(const std::string& shortDate, const std::string& dateSep, const std::string& order,
            const std::string& calendarType) {
    stored = {{UserItem::ShortDate, shortDate},
              {UserItem::DateSep, dateSep},
              {UserItem::DateOrder, order},
              {UserItem::CalendarType, calendarType}};
    defaults_ = stored;
    NewProcess();
  }

  // A process that starts now reads the stored values, and the locale's own
  // where none is stored.
  void NewProcess() {
    const auto value = [this](UserItem item) {
      const auto found = stored.find(item);
      return found != stored.end() ? found->second : defaults_[item];
    };
    locale_.Answer(locale_item::kShortDate, value(UserItem::ShortDate));
    locale_.Answer(locale_item::kDateSep, value(UserItem::DateSep));
    locale_.Answer(locale_item::kCalendarType, value(UserItem::CalendarType));
    writes = dropped = 0;
  }

  // The saved key holds these values, as text.
  void SaveAll(const std::map<std::string, std::string>& values) {
    saved = {true, {}};
    for (const auto& [name, text] : values) saved.values[name] = text;
  }

  dfcheck::Account CurrentAccount() override { return account; }
  bool LockSettings(dfcheck::Failure& failure) override {
    failure.clear();
    locked = !lockedElsewhere;
    return locked;
  }
  void UnlockSettings() override { locked = false; }

  std::string Decode(std::string_view bytes, std::uint32_t) override { return std::string(bytes); }
  std::string Encode(std::string_view utf8, std::uint32_t) override { return std::string(utf8); }

  // The stored values are in force, in UTF-8 already.
  std::optional<std::string> LocaleValue(UserItem item) override { return UserValue(item); }

  std::optional<std::string> UserValue(UserItem item) override {
    const auto found = stored.find(item);
    if (found == stored.end()) return std::nullopt;
    return found->second;
  }

  // As the system does: a short date brings its own separator and order;
  // one of 80 characters or more is refused, as Wine refuses it.
  dfcheck::Failure SetUserValue(UserItem item, const std::string& value) override {
    if (refused.count(item) != 0) return "Access is denied (error 5)";
    if (item == UserItem::ShortDate && value.size() >= 80) return "Invalid flags (error 1004)";
    if (Killed()) return {};
    stored[item] = value;
    if (item == UserItem::ShortDate) {
      locale_.Answer(locale_item::kShortDate, value);
      stored[UserItem::DateSep] = SeparatorOf(value);
      Wrote();
      if (Killed()) return {};
      stored[UserItem::DateOrder] = OrderOf(value);
      locale_.Answer(locale_item::kDateSep, SeparatorOf(value));
    }
    if (item == UserItem::CalendarType) locale_.Answer(locale_item::kCalendarType, value);
    Wrote();
    return {};
  }

  dfcheck::Failure ReadStoredValue(UserItem item, std::optional<std::string>& text) override {
    if (storedNotText.count(item) != 0) return "it is not text";
    text = UserValue(item);
    return {};
  }
  dfcheck::Failure SetStoredValue(UserItem item, const std::string& value) override {
    if (Killed()) return {};
    stored[item] = value;
    storedNotText.erase(item);
    Wrote();
    return {};
  }
  dfcheck::Failure RemoveStoredValue(UserItem item) override {
    if (Killed()) return {};
    stored.erase(item);
    storedNotText.erase(item);
    Wrote();
    return {};
  }
  std::string StoredLocation() override { return "HKCU\\Control Panel\\International"; }

  dfcheck::Failure ReadSaved(dfcheck::SavedKey& key) override {
    key = saved;
    return {};
  }
  dfcheck::Failure SaveValue(std::string_view name, const std::string& text) override {
    if (saveFails) return "The disk is full (error 112)";
    if (Killed()) return {};
    saved.exists = true;
    saved.values[std::string(name)] = text;
    Wrote();
    return {};
  }
  dfcheck::Failure RemoveSaved() override {
    if (removeSavedFails) return "Access is denied (error 5)";
    if (Killed()) return {};
    saved = {};
    Wrote();
    return {};
  }
  std::string SavedLocation() override { return "HKCU\\Software\\DateFormatCheck"; }

  // The process was killed after its last write: nothing it does lasts.
  bool Killed() {
    if (killAfterWrite == 0 || writes < killAfterWrite) return false;
    ++dropped;
    return true;
  }

  bool AnnounceChange() override {
    ++announcements;
    return announcedInTime;
  }

 private:
  void Wrote() {
    if (!locked) ++writesWithoutLock;
    ++writes;
  }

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
  std::map<UserItem, std::string> defaults_;
};
