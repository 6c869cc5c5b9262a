// The account check, made at every run, asks ntdll, which every process
// has loaded.
#include "dfcheck/win32/windows_account.h"

#include "dfcheck/win32/nt_key.h"
#include "dfcheck/win32/system_error.h"
#include "dfcheck/win32/windows_sid.h"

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

// Only an account of its own has its settings loaded under HKEY_USERS.
bool ProfileLoaded() {
  const std::wstring path = UserRegistryPath();
  if (path.empty()) return true;  // cannot tell
  return NtKey().Open(path, KEY_QUERY_VALUE);
}

}  // namespace

Account WindowsAccountLock::CurrentAccount() {
  TokenUserSid user;
  if (user.Get() == nullptr) return Account::SignedInUser;  // cannot tell: let it run
  if (IsServiceSid(*user.Get())) return Account::ServiceAccount;
  return ProfileLoaded() ? Account::SignedInUser : Account::NoProfile;
}

// The account's mutex (settings_mutex.h) reaches every session of the
// account. A run that ends without releasing it leaves it abandoned, which
// the next one takes: every write step leaves the settings and the copy in
// a state that the next run finishes.
bool WindowsAccountLock::LockSettings(Failure& failure) {
  failure.reset();
  TokenUserSid user;
  if (user.Get() == nullptr) {
    failure = SystemError{SystemError::Kind::AccountUnknown, {}, 0};
    return false;
  }
  lock_ = OpenSettingsMutex(SystemLockKernel(), *user.Get(), failure);
  if (!lock_) return false;
  const DWORD waited = WaitForSingleObject(lock_->mutex.Get(), kLockBoundMs);
  if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) return true;
  if (waited != WAIT_TIMEOUT) failure = SystemErrorText(GetLastError());
  lock_.reset();
  return false;
}

void WindowsAccountLock::UnlockSettings() {
  if (!lock_) return;
  ReleaseMutex(lock_->mutex.Get());
  lock_.reset();
}

}  // namespace dfcheck
