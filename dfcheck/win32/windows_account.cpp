// The account check, made at every run, asks ntdll, which every process
// has loaded.
#include "dfcheck/win32/windows_account.h"

#include <winternl.h>

#include <string>

#include "dfcheck/win32/system_error.h"

extern "C" {
NTSTATUS NTAPI NtOpenProcessToken(HANDLE process, ACCESS_MASK access, HANDLE* token);
NTSTATUS NTAPI NtQueryInformationToken(HANDLE token, TOKEN_INFORMATION_CLASS kind, void* data,
                                       ULONG size, ULONG* returned);
NTSTATUS NTAPI NtOpenKey(HANDLE* key, ACCESS_MASK access, OBJECT_ATTRIBUTES* attributes);
}

namespace dfcheck {
namespace {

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

}  // namespace

Account WindowsAccountLock::CurrentAccount() {
  TokenUserSid user;
  if (user.Get() == nullptr) return Account::SignedInUser;  // cannot tell: let it run
  if (IsServiceSid(*user.Get())) return Account::ServiceAccount;
  return ProfileLoaded(*user.Get()) ? Account::SignedInUser : Account::NoProfile;
}

// A mutex in the Global namespace, named by the account's SID, reaches
// every session of the account. A run that ends without releasing it
// leaves it abandoned, which the next one takes: every write step leaves
// the settings and the copy in a state that the next run finishes.
bool WindowsAccountLock::LockSettings(Failure& failure) {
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

void WindowsAccountLock::UnlockSettings() {
  if (lock_ == nullptr) return;
  ReleaseMutex(lock_);
  CloseHandle(lock_);
  lock_ = nullptr;
}

}  // namespace dfcheck
