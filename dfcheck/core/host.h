// What dfcheck needs of the system beyond the settings load, one interface
// a job: the account and its lock, the user's locale values, the stored
// values with the saved copy, and the settings broadcast. Texts are UTF-8
// on this side of the seam.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "dfcheck/core/user_item.h"

namespace dfcheck {

enum class Account {
  SignedInUser,
  ServiceAccount,  // SYSTEM, LOCAL SERVICE, NETWORK SERVICE
  NoProfile,       // an account whose own registry is not loaded
};

// An empty text means success; otherwise it is the system's own error text.
using Failure = std::string;

// The values under the saved key, by name: the text, or nothing for a value
// of another kind than text.
struct SavedKey {
  bool exists = false;
  std::map<std::string, std::optional<std::string>> values;
};

class AccountLock {
 public:
  virtual Account CurrentAccount() = 0;
  // One dfcheck at a time changes an account's settings, in all of its
  // sessions: waits a bounded time for the account's lock and holds it until
  // UnlockSettings or the end of the process. False with no failure: another
  // run held it for the whole wait.
  virtual bool LockSettings(Failure& failure) = 0;
  virtual void UnlockSettings() = 0;

 protected:
  ~AccountLock() = default;  // never owned through the interface
};

class LocaleValues {
 public:
  // Locale texts in a code page, as UTF-8, and back.
  virtual std::string Decode(std::string_view bytes, std::uint32_t codePage) = 0;
  virtual std::string Encode(std::string_view utf8, std::uint32_t codePage) = 0;

  // The value in force, as the locale service gives it in Unicode
  // (GetLocaleInfoW), the text that the reader has in its code page before
  // the conversion; nothing when the service does not answer.
  virtual std::optional<std::string> LocaleValue(UserItem item) = 0;
  // The user's value of the item as stored, else as the locale gives it;
  // nothing when neither answers.
  virtual std::optional<std::string> UserValue(UserItem item) = 0;
  // Through the system's locale service, which keeps the values that derive
  // from this one in step (SetLocaleInfoW).
  virtual Failure SetUserValue(UserItem item, const std::string& value) = 0;

 protected:
  ~LocaleValues() = default;  // never owned through the interface
};

class SettingsStore {
 public:
  // The stored values (HKCU\Control Panel\International), as the registry
  // holds them. Reading gives nothing for an absent value; a value of
  // another kind than text is a failure.
  virtual Failure ReadStoredValue(UserItem item, std::optional<std::string>& text) = 0;
  virtual Failure SetStoredValue(UserItem item, const std::string& value) = 0;
  virtual Failure RemoveStoredValue(UserItem item) = 0;
  virtual std::string StoredLocation() = 0;

  // The saved copy of the originals.
  virtual Failure ReadSaved(SavedKey& key) = 0;
  virtual Failure SaveValue(std::string_view name, const std::string& text) = 0;
  // The saved key with everything under it; no key is no failure.
  virtual Failure RemoveSaved() = 0;
  // Where the saved copy lives, for the texts.
  virtual std::string SavedLocation() = 0;

 protected:
  ~SettingsStore() = default;  // never owned through the interface
};

class ChangeBroadcast {
 public:
  // Tells running programs that the regional settings changed; false when
  // some did not answer within the bound.
  virtual bool AnnounceChange() = 0;

 protected:
  ~ChangeBroadcast() = default;  // never owned through the interface
};

// The system as a run sees it: each job's side of it.
struct Host {
  AccountLock& account;
  LocaleValues& locale;
  SettingsStore& store;
  ChangeBroadcast& broadcast;
};

}  // namespace dfcheck
