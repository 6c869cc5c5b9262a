// What dfcheck needs of the system beyond the settings load: the account it
// runs in, text conversion, the user's locale values, the stored values, the
// saved originals and the settings broadcast. Texts are UTF-8 on this side
// of the seam.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace dfcheck {

// The values of the user's locale that a fix changes. Writing the short date
// also rewrites the date separator and the date order from the pattern.
enum class UserItem { ShortDate, CalendarType, DateSep, DateOrder };

inline constexpr UserItem kAllItems[] = {UserItem::ShortDate, UserItem::CalendarType,
                                         UserItem::DateSep, UserItem::DateOrder};

// Those that the system derives from the short date, and which only a
// direct write of the stored value can set apart from it.
constexpr bool IsDerived(UserItem item) {
  return item == UserItem::DateSep || item == UserItem::DateOrder;
}

// The registry value names under which the user's locale keeps them, and
// under which the saved copy keeps their originals.
std::string_view ValueName(UserItem item);
// The locale item (LOCALE_*) that the locale service gives and sets it as.
std::uint32_t LocaleItem(UserItem item);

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

class Host {
 public:
  virtual ~Host() = default;

  // The account.
  virtual Account CurrentAccount() = 0;
  // One dfcheck at a time changes an account's settings, in all of its
  // sessions: waits a bounded time for the account's lock and holds it until
  // UnlockSettings or the end of the process. False with no failure: another
  // run held it for the whole wait.
  virtual bool LockSettings(Failure& failure) = 0;
  virtual void UnlockSettings() = 0;

  // Locale texts in a code page, as UTF-8, and back.
  virtual std::string Decode(std::string_view bytes, std::uint32_t codePage) = 0;
  virtual std::string Encode(std::string_view utf8, std::uint32_t codePage) = 0;

  // The locale's values. The value in force, as the locale service gives it in Unicode
  // (GetLocaleInfoW), the text that the reader has in its code page before
  // the conversion; nothing when the service does not answer.
  virtual std::optional<std::string> LocaleValue(UserItem item) = 0;
  // The user's value of the item as stored, else as the locale gives it;
  // nothing when neither answers.
  virtual std::optional<std::string> UserValue(UserItem item) = 0;
  // Through the system's locale service, which keeps the values that derive
  // from this one in step (SetLocaleInfoW).
  virtual Failure SetUserValue(UserItem item, const std::string& value) = 0;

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

  // The broadcast: tells running programs that the regional settings
  // changed; false when some did not answer within the bound.
  virtual bool AnnounceChange() = 0;
};

}  // namespace dfcheck
