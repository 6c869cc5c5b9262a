// The Host on Windows: the process token, the user's locale through
// GetLocaleInfoW and SetLocaleInfoW, the saved copy under HKCU, and the
// broadcast. The account check, made at every run, asks ntdll, which every
// process has loaded; advapi32's registry functions are loaded for a fix or
// an undo only.
#include "dfcheck/win32/windows_host.h"

#include <windows.h>
#include <winternl.h>

#include <vector>

#include "platform/system_dll.h"
#include "platform/text_convert.h"

extern "C" {
NTSTATUS NTAPI NtOpenProcessToken(HANDLE process, ACCESS_MASK access, HANDLE* token);
NTSTATUS NTAPI NtQueryInformationToken(HANDLE token, TOKEN_INFORMATION_CLASS kind, void* data,
                                       ULONG size, ULONG* returned);
NTSTATUS NTAPI NtOpenKey(HANDLE* key, ACCESS_MASK access, OBJECT_ATTRIBUTES* attributes);
}

namespace dfcheck {
namespace {

constexpr wchar_t kSavedKey[] = L"Software\\DateFormatCheck";
constexpr wchar_t kInternationalKey[] = L"Control Panel\\International";

// Calls advapi32's function; ERROR_PROC_NOT_FOUND when it cannot be had.
//   CallAdvapi32<decltype(&::RegCloseKey)>("RegCloseKey", key)
template <typename Function, typename... Arguments>
LSTATUS CallAdvapi32(const char* name, Arguments... arguments) {
  const auto function = platform::SystemFunction<Function>(platform::SystemDll::Advapi32, name);
  return function != nullptr ? function(arguments...) : ERROR_PROC_NOT_FOUND;
}

std::string Utf8(std::wstring_view text) { return CodePageFromWide(CP_UTF8, text); }
std::wstring Wide(std::string_view text) { return WideFromCodePage(CP_UTF8, text); }

Failure SystemErrorText(DWORD code) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message = length != 0 ? std::wstring(text, length) : std::wstring();
  LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                              message.back() == L' ' || message.back() == L'.'))
    message.pop_back();
  if (message.empty()) message = L"Unknown error";
  return Utf8(message) + " (error " + std::to_string(code) + ")";
}

class Key {
 public:
  Key() = default;
  ~Key() {
    if (key_ != nullptr) CallAdvapi32<decltype(&::RegCloseKey)>("RegCloseKey", key_);
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  HKEY* Out() { return &key_; }
  HKEY Get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

// A REG_SZ value, whatever its length; a value of another kind is a failure.
Failure ReadText(HKEY key, const std::wstring& name, std::optional<std::string>& text) {
  text.reset();
  DWORD type = 0;
  DWORD size = 0;
  LSTATUS status = CallAdvapi32<decltype(&::RegQueryValueExW)>(
      "RegQueryValueExW", key, name.c_str(), nullptr, &type, nullptr, &size);
  if (status == ERROR_FILE_NOT_FOUND) return {};
  if (status != ERROR_SUCCESS) return SystemErrorText(static_cast<DWORD>(status));
  if (type != REG_SZ) return "it is not text";
  // The data need not end in a NUL; the buffer has room for one.
  std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\0');
  status = CallAdvapi32<decltype(&::RegQueryValueExW)>("RegQueryValueExW", key, name.c_str(),
                                                       nullptr, &type,
                                                       reinterpret_cast<BYTE*>(data.data()), &size);
  if (status != ERROR_SUCCESS) return SystemErrorText(static_cast<DWORD>(status));
  if (type != REG_SZ) return "it is not text";
  text = Utf8(std::wstring_view(data.data()));
  return {};
}

Failure OpenKey(const wchar_t* path, REGSAM access, Key& key, bool& exists) {
  const LSTATUS status = CallAdvapi32<decltype(&::RegOpenKeyExW)>(
      "RegOpenKeyExW", HKEY_CURRENT_USER, path, 0, access, key.Out());
  exists = status == ERROR_SUCCESS;
  if (exists || status == ERROR_FILE_NOT_FOUND) return {};
  return SystemErrorText(static_cast<DWORD>(status));
}

Failure WriteText(const wchar_t* path, std::string_view name, const std::string& value) {
  Key key;
  LSTATUS status = CallAdvapi32<decltype(&::RegCreateKeyExW)>(
      "RegCreateKeyExW", HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
      key.Out(), nullptr);
  if (status != ERROR_SUCCESS) return SystemErrorText(static_cast<DWORD>(status));
  const std::wstring wideName = Wide(name);
  const std::wstring data = Wide(value);
  status = CallAdvapi32<decltype(&::RegSetValueExW)>(
      "RegSetValueExW", key.Get(), wideName.c_str(), 0, REG_SZ,
      reinterpret_cast<const BYTE*>(data.c_str()),
      static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
  if (status != ERROR_SUCCESS) return SystemErrorText(static_cast<DWORD>(status));
  return {};
}

// Every value of the key, by name, with its text when it is text.
Failure ReadValues(HKEY key, SavedKey& values) {
  DWORD count = 0, longestName = 0, longestData = 0;
  LSTATUS status = CallAdvapi32<decltype(&::RegQueryInfoKeyW)>(
      "RegQueryInfoKeyW", key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count,
      &longestName, &longestData, nullptr, nullptr);
  if (status != ERROR_SUCCESS) return SystemErrorText(static_cast<DWORD>(status));
  std::vector<wchar_t> name(longestName + 1);
  for (DWORD index = 0; index < count; ++index) {
    DWORD nameLength = longestName + 1;
    status = CallAdvapi32<decltype(&::RegEnumValueW)>("RegEnumValueW", key, index, name.data(),
                                                      &nameLength, nullptr, nullptr, nullptr,
                                                      nullptr);
    if (status != ERROR_SUCCESS) return SystemErrorText(static_cast<DWORD>(status));
    const std::wstring wideName(name.data(), nameLength);
    std::optional<std::string> text;
    if (!ReadText(key, wideName, text).empty()) text.reset();  // not text
    values.values[Utf8(wideName)] = text;
  }
  return {};
}

bool IsServiceSid(const SID& sid) {
  constexpr SID_IDENTIFIER_AUTHORITY kNtAuthority = SECURITY_NT_AUTHORITY;
  if (sid.Revision != SID_REVISION || sid.SubAuthorityCount != 1) return false;
  for (int i = 0; i < 6; ++i)
    if (sid.IdentifierAuthority.Value[i] != kNtAuthority.Value[i]) return false;
  const DWORD rid = sid.SubAuthority[0];
  return rid == SECURITY_LOCAL_SYSTEM_RID || rid == SECURITY_LOCAL_SERVICE_RID ||
         rid == SECURITY_NETWORK_SERVICE_RID;
}

std::wstring SidText(SID& sid) {
  UNICODE_STRING text{};
  if (RtlConvertSidToUnicodeString(&text, &sid, TRUE) < 0) return {};
  std::wstring result(text.Buffer, text.Length / sizeof(wchar_t));
  RtlFreeUnicodeString(&text);
  return result;
}

// Only an account of its own has its settings loaded under HKEY_USERS, whose
// kernel name is \Registry\User.
bool ProfileLoaded(SID& user) {
  const std::wstring sid = SidText(user);
  if (sid.empty()) return true;  // cannot tell
  std::wstring path = L"\\Registry\\User\\" + sid;
  UNICODE_STRING name{static_cast<USHORT>(path.size() * sizeof(wchar_t)),
                      static_cast<USHORT>(path.size() * sizeof(wchar_t)), path.data()};
  OBJECT_ATTRIBUTES attributes{};
  InitializeObjectAttributes(&attributes, &name, OBJ_CASE_INSENSITIVE, nullptr, nullptr);
  HANDLE key = nullptr;
  if (NtOpenKey(&key, KEY_QUERY_VALUE, &attributes) < 0) return false;
  NtClose(key);
  return true;
}

// On a thread of its own; send is user32's SendMessageTimeoutW.
DWORD WINAPI Broadcast(void* send) {
  DWORD_PTR result = 0;
  const LRESULT answered =
      reinterpret_cast<decltype(&::SendMessageTimeoutW)>(reinterpret_cast<void (*)()>(send))(
          HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                          SMTO_ABORTIFHUNG, kWindowTimeoutMs, &result);
  return answered != 0 ? 1 : 0;
}

// The process's user: TOKEN_USER and its SID, which has at most 15 sub-authorities.
class TokenUserSid {
 public:
  TokenUserSid() {
    HANDLE token = nullptr;
    if (NtOpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token) < 0) return;
    ULONG size = 0;
    known_ = NtQueryInformationToken(token, TokenUser, buffer_, sizeof buffer_, &size) >= 0;
    NtClose(token);
  }
  // Nothing when the token does not say.
  SID* Get() {
    return known_ ? static_cast<SID*>(reinterpret_cast<TOKEN_USER*>(buffer_)->User.Sid) : nullptr;
  }

 private:
  alignas(TOKEN_USER) unsigned char buffer_[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
  bool known_ = false;
};

class WindowsHost final : public Host {
 public:
  ~WindowsHost() override { UnlockSettings(); }

  Account CurrentAccount() override {
    TokenUserSid user;
    if (user.Get() == nullptr) return Account::SignedInUser;  // cannot tell: let it run
    if (IsServiceSid(*user.Get())) return Account::ServiceAccount;
    return ProfileLoaded(*user.Get()) ? Account::SignedInUser : Account::NoProfile;
  }

  // A mutex in the Global namespace, named by the account's SID, reaches
  // every session of the account. A run that ends without releasing it
  // leaves it abandoned, which the next one takes: every write step leaves
  // the settings and the copy in a state that the next run finishes.
  bool LockSettings(Failure& failure) override {
    failure.clear();
    TokenUserSid user;
    const std::wstring sid = user.Get() != nullptr ? SidText(*user.Get()) : std::wstring();
    if (sid.empty()) {
      failure = "could not tell the account";
      return false;
    }
    const std::wstring name = L"Global\\DateFormatCheck-settings-" + sid;
    lock_ = CreateMutexW(nullptr, FALSE, name.c_str());
    if (lock_ == nullptr) {
      failure = SystemErrorText(GetLastError());
      return false;
    }
    const DWORD waited = WaitForSingleObject(lock_, kLockBoundMs);
    if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) return true;
    if (waited != WAIT_TIMEOUT) failure = SystemErrorText(GetLastError());
    CloseHandle(lock_);
    lock_ = nullptr;
    return false;
  }

  void UnlockSettings() override {
    if (lock_ == nullptr) return;
    ReleaseMutex(lock_);
    CloseHandle(lock_);
    lock_ = nullptr;
  }

  std::string Decode(std::string_view bytes, std::uint32_t codePage) override {
    return Utf8(WideFromCodePage(codePage, bytes));
  }
  std::string Encode(std::string_view utf8, std::uint32_t codePage) override {
    return CodePageFromWide(codePage, Wide(utf8));
  }

  std::optional<std::string> LocaleValue(UserItem item) override {
    const LCID locale = GetThreadLocale();  // the reader's
    const int size = GetLocaleInfoW(locale, LocaleItem(item), nullptr, 0);
    if (size <= 0) return std::nullopt;
    std::vector<wchar_t> value(static_cast<std::size_t>(size));
    const int length = GetLocaleInfoW(locale, LocaleItem(item), value.data(), size);
    if (length <= 0) return std::nullopt;
    return Utf8(std::wstring_view(value.data(), static_cast<std::size_t>(length - 1)));
  }

  std::optional<std::string> UserValue(UserItem item) override {
    std::optional<std::string> stored;
    if (ReadStoredValue(item, stored).empty() && stored) return stored;
    wchar_t value[256];
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, LocaleItem(item), value, 256);
    if (length <= 0) return std::nullopt;
    return Utf8(std::wstring_view(value, static_cast<std::size_t>(length - 1)));
  }

  Failure SetUserValue(UserItem item, const std::string& value) override {
    if (SetLocaleInfoW(LOCALE_USER_DEFAULT, LocaleItem(item), Wide(value).c_str())) return {};
    return SystemErrorText(GetLastError());
  }

  Failure ReadStoredValue(UserItem item, std::optional<std::string>& text) override {
    text.reset();
    Key key;
    bool exists = false;
    const Failure failure = OpenKey(kInternationalKey, KEY_QUERY_VALUE, key, exists);
    if (!failure.empty() || !exists) return failure;
    return ReadText(key.Get(), Wide(ValueName(item)), text);
  }

  Failure SetStoredValue(UserItem item, const std::string& value) override {
    return WriteText(kInternationalKey, ValueName(item), value);
  }

  Failure RemoveStoredValue(UserItem item) override {
    Key key;
    bool exists = false;
    const Failure failure = OpenKey(kInternationalKey, KEY_SET_VALUE, key, exists);
    if (!failure.empty() || !exists) return failure;
    const LSTATUS status = CallAdvapi32<decltype(&::RegDeleteValueW)>(
        "RegDeleteValueW", key.Get(), Wide(ValueName(item)).c_str());
    if (status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND) return {};
    return SystemErrorText(static_cast<DWORD>(status));
  }

  std::string StoredLocation() override { return "HKCU\\Control Panel\\International"; }

  Failure ReadSaved(SavedKey& saved) override {
    saved = {};
    Key key;
    const Failure failure = OpenKey(kSavedKey, KEY_QUERY_VALUE, key, saved.exists);
    if (!failure.empty() || !saved.exists) return failure;
    return ReadValues(key.Get(), saved);
  }

  Failure SaveValue(std::string_view name, const std::string& text) override {
    return WriteText(kSavedKey, name, text);
  }

  // With any key that was made under it.
  Failure RemoveSaved() override {
    const LSTATUS status =
        CallAdvapi32<decltype(&::RegDeleteTreeW)>("RegDeleteTreeW", HKEY_CURRENT_USER, kSavedKey);
    if (status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND) return {};
    return SystemErrorText(static_cast<DWORD>(status));
  }

  std::string SavedLocation() override { return "HKCU\\Software\\DateFormatCheck"; }

  bool AnnounceChange() override {
    void* const send = platform::SystemAddress(platform::SystemDll::User32, "SendMessageTimeoutW");
    if (send == nullptr) return false;
    // On a thread of its own, so that its bound holds however many windows are slow.
    const HANDLE thread = CreateThread(nullptr, 0, Broadcast, send, 0, nullptr);
    if (thread == nullptr) return false;
    DWORD answered = 0;
    const bool ended = WaitForSingleObject(thread, kAnnounceBoundMs) == WAIT_OBJECT_0;
    if (ended) GetExitCodeThread(thread, &answered);
    CloseHandle(thread);
    return ended && answered != 0;
  }

 private:
  HANDLE lock_ = nullptr;
};

}  // namespace

Host& SystemHost() {
  static WindowsHost host;
  return host;
}

}  // namespace dfcheck
