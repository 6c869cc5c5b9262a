// The system behind dfcheck for unit tests: the user's stored values, the
// saved copy, the policy, the lock, the broadcast and new processes in
// memory, kept in step with a fake locale. Every write can be made the last
// one the process makes: the writes after it are dropped, as if the
// process had been killed. Every write can be lost: the system takes it,
// says it succeeded and does not keep it.
#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "dfcheck/core/host.h"
#include "dfcheck/core/quoted.h"
#include "dfcheck/core/run.h"
#include "dfcheck/core/saved_copy.h"
#include "settings/locale_items.h"
#include "tests/support/fake_locale.h"

namespace dfcheck {
// For the messages of failed expectations.
inline void PrintTo(const RegistryData& data, std::ostream* out) {
  *out << Quoted(TextOfData(data)) << " (" << data.bytes.size() << " bytes)";
}
}  // namespace dfcheck

// The user's values by item, as texts.
using Texts = std::map<dfcheck::UserItem, std::string>;
using Stored = std::map<dfcheck::UserItem, dfcheck::RegistryData>;

// Each text stored as the system stores a text.
inline Stored DataOf(const Texts& texts) {
  Stored stored;
  for (const auto& [item, text] : texts) stored[item] = dfcheck::DataOfText(text);
  return stored;
}

// One double for every job, since a kill ends the writes of them all.
class FakeHost final : public dfcheck::AccountLock,
                       public dfcheck::CodePages,
                       public dfcheck::LocaleValues,
                       public dfcheck::SettingsStore,
                       public dfcheck::ChangeBroadcast,
                       public dfcheck::NewProcess {
 public:
  using UserItem = dfcheck::UserItem;
  using RegistryData = dfcheck::RegistryData;
  using SavedPlace = dfcheck::SavedPlace;

  explicit FakeHost(FakeLocale& locale) : locale_(locale) {}

  operator dfcheck::Host() { return {*this, *this, *this, *this, *this, *this}; }

  dfcheck::Account account = dfcheck::Account::SignedInUser;
  std::uint16_t userInterfaceLanguage = 0x0409;     // en-US
  Stored stored;                                    // HKCU\Control Panel\International
  std::set<UserItem> storedNotText;                 // stored values of another kind
  std::optional<std::string> localeName = "en-US";  // its LocaleName
  dfcheck::KeyValues copy;                          // the saved copy's key
  dfcheck::KeyValues legacy;                        // the key above it, with 1.0.0's copy
  std::vector<std::string> copyOrder, legacyOrder;  // their names by when each was last written
  bool legacyHasOtherSubkeys = false;
  dfcheck::PolicyValues policy;
  std::set<UserItem> refused;         // SetUserValue fails for these
  std::set<UserItem> ignoreWritesOf;  // writes succeed and are not kept, also derived ones
  bool saveFails = false;
  bool removeSavedFails = false;
  bool lockedElsewhere = false;  // another run holds the lock
  bool locked = false;
  bool newProcessFails = false;
  std::optional<std::string> newProcessWrites;  // in place of its report
  int killAfterWrite = 0;  // the write, counted from 1, after which the process ends
  int loseWrite = 0;       // the write, counted from 1, that succeeds and is not kept
  int writes = 0;
  int dropped = 0;  // writes made after the kill, and so lost
  int writesWithoutLock = 0;
  bool announcedInTime = true;
  int announcements = 0;
  int newProcesses = 0;

  // The user's format, stored and answered by the locale alike.
  void Hold(const std::string& shortDate, const std::string& dateSep, const std::string& order,
            const std::string& calendarType) {
    defaults_ = {{UserItem::ShortDate, shortDate},
                 {UserItem::DateSep, dateSep},
                 {UserItem::DateOrder, order},
                 {UserItem::CalendarType, calendarType}};
    stored = DataOf(defaults_);
    NewProcess();
  }

  // The user switches the locale, as Windows' settings do: the key holds
  // the new locale's own values, which are its defaults.
  void SwitchLocale(const std::string& name, const Texts& values) {
    localeName = name;
    defaults_ = values;
    stored = DataOf(values);
    NewProcess();
  }

  // A process that starts now reads the stored values, and the locale's own
  // where none is stored.
  void NewProcess() {
    ReadAsANewProcess();
    writes = dropped = 0;
  }

  // The stored values as texts; an item stored in another form than the
  // system writes a text shows as "<data>".
  Texts StoredTexts() const {
    Texts texts;
    for (const auto& [item, data] : stored)
      texts[item] = data == dfcheck::DataOfText(dfcheck::TextOfData(data))
                        ? dfcheck::TextOfData(data)
                        : "<data>";
    return texts;
  }

  // The value of the key by name, as the registry finds it: without regard to case.
  static std::optional<RegistryData>* Find(dfcheck::KeyValues& key, std::string_view name) {
    for (auto& [stored, data] : key.values)
      if (dfcheck::SameName(stored, name)) return &data;
    return nullptr;
  }
  bool CopyIsWhole() const {
    return dfcheck::ReadCopy(copy).state == dfcheck::CopyReading::State::Whole;
  }

  dfcheck::Account CurrentAccount() override { return account; }
  bool LockSettings(dfcheck::Failure& failure) override {
    failure.reset();
    locked = !lockedElsewhere;
    return locked;
  }
  void UnlockSettings() override { locked = false; }

  std::string Decode(std::string_view bytes, std::uint32_t) override { return std::string(bytes); }
  std::string Encode(std::string_view utf8, std::uint32_t) override { return std::string(utf8); }

  std::uint16_t UserInterfaceLanguage() override { return userInterfaceLanguage; }

  // The stored values are in force, in UTF-8 already.
  std::optional<std::string> LocaleValue(UserItem item) override {
    if (const auto found = stored.find(item); found != stored.end())
      return dfcheck::TextOfData(found->second);
    if (const auto found = defaults_.find(item); found != defaults_.end()) return found->second;
    return std::nullopt;  // a locale that does not answer
  }

  // As the system does: a short date brings its own separator and order;
  // one of 80 characters or more is refused, as Wine refuses it.
  dfcheck::Failure SetUserValue(UserItem item, const std::string& value) override {
    if (refused.count(item) != 0) return Words("Access is denied (error 5)");
    if (item == UserItem::ShortDate && value.size() >= 80)
      return Words("Invalid flags (error 1004)");
    if (Keeps(item)) {
      stored[item] = dfcheck::DataOfText(value);
      if (item == UserItem::ShortDate) locale_.Answer(locale_item::kShortDate, value);
      if (item == UserItem::CalendarType) locale_.Answer(locale_item::kCalendarType, value);
    }
    if (item != UserItem::ShortDate) return {};
    if (Keeps(UserItem::DateSep)) {
      stored[UserItem::DateSep] = dfcheck::DataOfText(SeparatorOf(value));
      locale_.Answer(locale_item::kDateSep, SeparatorOf(value));
    }
    if (Keeps(UserItem::DateOrder))
      stored[UserItem::DateOrder] = dfcheck::DataOfText(OrderOf(value));
    return {};
  }

  dfcheck::Failure ReadStoredValue(UserItem item, dfcheck::StoredValue& value) override {
    value.reset();
    if (storedNotText.count(item) != 0)
      return dfcheck::SystemError{dfcheck::SystemError::Kind::NotText, {}, 0};
    if (const auto found = stored.find(item); found != stored.end()) value = found->second;
    return {};
  }
  dfcheck::Failure WriteStoredValue(UserItem item, const RegistryData& data) override {
    if (!Keeps(item)) return {};
    stored[item] = data;
    storedNotText.erase(item);
    return {};
  }
  dfcheck::Failure RemoveStoredValue(UserItem item) override {
    if (!Keeps(item)) return {};
    stored.erase(item);
    storedNotText.erase(item);
    return {};
  }
  dfcheck::Failure ReadLocaleName(dfcheck::StoredValue& value) override {
    value.reset();
    if (localeName) value = dfcheck::DataOfText(*localeName);
    return {};
  }

  dfcheck::Failure ReadSaved(SavedPlace place, dfcheck::KeyValues& key) override {
    key = place == SavedPlace::Copy ? copy : legacy;
    if (place == SavedPlace::LegacyCopy) {
      key.exists = legacy.exists || copy.exists;
      key.hasSubkeys = copy.exists || legacyHasOtherSubkeys;
    }
    return {};
  }
  dfcheck::Failure WriteSavedValue(SavedPlace place, std::string_view name,
                                   const RegistryData& data) override {
    if (saveFails) return Words("The disk is full (error 112)");
    if (!Keeps()) return {};
    dfcheck::KeyValues& key = place == SavedPlace::Copy ? copy : legacy;
    key.exists = legacy.exists = true;
    if (auto* found = Find(key, name))
      *found = data;
    else
      key.values[std::string(name)] = data;
    std::vector<std::string>& order = OrderOf(place);
    std::erase_if(order,
                  [name](const std::string& other) { return dfcheck::SameName(other, name); });
    order.emplace_back(name);
    return {};
  }
  dfcheck::Failure RemoveSavedValue(SavedPlace place, std::string_view name) override {
    if (removeSavedFails) return Words("Access is denied (error 5)");
    if (!Keeps()) return {};
    dfcheck::KeyValues& key = place == SavedPlace::Copy ? copy : legacy;
    for (auto value = key.values.begin(); value != key.values.end(); ++value) {
      if (!dfcheck::SameName(value->first, name)) continue;
      key.values.erase(value);
      break;
    }
    std::erase_if(OrderOf(place),
                  [name](const std::string& other) { return dfcheck::SameName(other, name); });
    return {};
  }
  dfcheck::Failure RemoveEmptySavedKeys() override {
    if (!Keeps()) return {};
    if (copy.exists && copy.values.empty() && !copy.hasSubkeys) copy = {}, copyOrder.clear();
    if (legacy.exists && !copy.exists && legacy.values.empty() && !legacyHasOtherSubkeys)
      legacy = {}, legacyOrder.clear();
    return {};
  }
  dfcheck::Failure ReadOverridePolicy(dfcheck::PolicyValues& values) override {
    values = policy;
    return {};
  }

  bool AnnounceChange() override {
    ++announcements;
    return announcedInTime;
  }

  // A new process reads what is stored now; it writes nothing.
  bool RunDfcheck(const std::vector<std::string>& args, dfcheck::ProcessOutput& output,
                  dfcheck::Failure& failure) override {
    if (newProcessFails) {
      failure = Words("The system cannot find the file specified (error 2)");
      return false;
    }
    ++newProcesses;
    ReadAsANewProcess();
    const dfcheck::Output run = dfcheck::Run(args, *this, locale_);
    output = {run.exitCode, newProcessWrites.value_or(run.out)};
    return true;
  }

  // The process was killed after its last write: nothing it does lasts.
  bool Killed() {
    if (killAfterWrite == 0 || writes < killAfterWrite) return false;
    ++dropped;
    return true;
  }

 private:
  static dfcheck::SystemError Words(std::string words) {
    return {dfcheck::SystemError::Kind::Words, std::move(words)};
  }

  // Counts a write that the system takes; whether it keeps it: not after
  // the kill, not the write lost, and not one of an item it ignores.
  bool Keeps(std::optional<UserItem> item = std::nullopt) {
    if (Killed()) return false;
    if (!locked) ++writesWithoutLock;
    ++writes;
    return writes != loseWrite && !(item && ignoreWritesOf.count(*item) != 0);
  }

  void ReadAsANewProcess() {
    const auto value = [this](UserItem item) {
      const auto found = stored.find(item);
      return found != stored.end() ? dfcheck::TextOfData(found->second) : defaults_[item];
    };
    locale_.Answer(locale_item::kShortDate, value(UserItem::ShortDate));
    locale_.Answer(locale_item::kDateSep, value(UserItem::DateSep));
    locale_.Answer(locale_item::kCalendarType, value(UserItem::CalendarType));
  }

  std::vector<std::string>& OrderOf(SavedPlace place) {
    return place == SavedPlace::Copy ? copyOrder : legacyOrder;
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
  Texts defaults_;
};
