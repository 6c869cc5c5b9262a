// What dfcheck needs of the system beyond the settings load, one interface
// a job: the account and its lock, the user's locale values, the stored
// values with the saved copy, the settings broadcast and a check in a new
// process. Texts are UTF-8 on this side of the seam; stored values are the
// registry's data byte for byte.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dfcheck/core/registry_data.h"
#include "dfcheck/core/user_item.h"

namespace dfcheck {

enum class Account {
  SignedInUser,
  ServiceAccount,  // SYSTEM, LOCAL SERVICE, NETWORK SERVICE
  NoProfile,       // an account whose own registry is not loaded
};

// A failure of the system's, as dfcheck tells it: in the system's own
// words, or of a kind that dfcheck words itself.
struct SystemError {
  enum class Kind {
    Words,
    NotText,         // a value of another kind than text
    AccountUnknown,  // the process's token does not tell its account
    TimedOut,        // a process did not end within number seconds
    BadReport,       // a process wrote other than the check's report
    Exited,          // a process ended with exit code number
    NotReadBack,     // a value named words was taken and did not read back as written
  };
  Kind kind = Kind::Words;
  std::string words;  // the system's own, UTF-8; a value's name for NotReadBack
  long number = 0;
};
// What went wrong; nothing where all went well.
using Failure = std::optional<SystemError>;

// A key's values by name as stored, with the data of each text value and
// nothing for a value of another kind.
struct KeyValues {
  bool exists = false;
  std::map<std::string, std::optional<RegistryData>> values;
  bool hasSubkeys = false;
};

enum class SavedPlace {
  Copy,        // HKCU\Software\DateFormatCheck\SavedSettings, which dfcheck alone writes
  LegacyCopy,  // HKCU\Software\DateFormatCheck, where dfcheck 1.0.0 kept its copy
};

// A policy's DWORD where it is set: for the machine and for the user.
struct PolicyValues {
  std::optional<std::uint32_t> machine, user;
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

class CodePages {
 public:
  // Texts in a code page, as UTF-8, and back.
  virtual std::string Decode(std::string_view bytes, std::uint32_t codePage) = 0;
  virtual std::string Encode(std::string_view utf8, std::uint32_t codePage) = 0;

 protected:
  ~CodePages() = default;  // never owned through the interface
};

class LocaleValues {
 public:
  // The user's language of Windows' own texts (GetUserDefaultUILanguage):
  // 0x0404 for Chinese (Taiwan).
  virtual std::uint16_t UserInterfaceLanguage() = 0;

  // The value in force, as the locale service gives it in Unicode
  // (GetLocaleInfoW), the text that the reader has in its code page before
  // the conversion; nothing when the service does not answer.
  virtual std::optional<std::string> LocaleValue(UserItem item) = 0;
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
  virtual Failure ReadStoredValue(UserItem item, StoredValue& value) = 0;
  virtual Failure WriteStoredValue(UserItem item, const RegistryData& data) = 0;
  virtual Failure RemoveStoredValue(UserItem item) = 0;
  // LocaleName in the same key: the locale whose values the key holds.
  virtual Failure ReadLocaleName(StoredValue& value) = 0;

  // The saved copy. No key is no failure.
  virtual Failure ReadSaved(SavedPlace place, KeyValues& key) = 0;
  virtual Failure WriteSavedValue(SavedPlace place, std::string_view name,
                                  const RegistryData& data) = 0;
  virtual Failure RemoveSavedValue(SavedPlace place, std::string_view name) = 0;
  // The copy's key where it holds no value and no subkey, and then the key
  // above it likewise: what the copy made and left empty.
  virtual Failure RemoveEmptySavedKeys() = 0;

  // "Disallow user override of locale settings": PreventUserOverrides under
  // Software\Policies\Microsoft\Control Panel\International.
  virtual Failure ReadOverridePolicy(PolicyValues& values) = 0;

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

// What a run of dfcheck wrote and how it ended.
struct ProcessOutput {
  int exitCode = 0;
  std::string out;  // UTF-8, lines ended by "\n"
};

class NewProcess {
 public:
  // Runs dfcheck with args in a process started now, which reads the
  // settings as every program started from now on reads them. False, with
  // the reason, when it could not run or did not end within a bound.
  virtual bool RunDfcheck(const std::vector<std::string>& args, ProcessOutput& output,
                          Failure& failure) = 0;

 protected:
  ~NewProcess() = default;  // never owned through the interface
};

// The system as a run sees it: each job's side of it.
struct Host {
  AccountLock& account;
  CodePages& codePages;
  LocaleValues& locale;
  SettingsStore& store;
  ChangeBroadcast& broadcast;
  NewProcess& process;
};

}  // namespace dfcheck
