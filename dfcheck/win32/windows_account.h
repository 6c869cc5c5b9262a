// The account from the process token, and the lock on its settings.
#pragma once

#include <optional>

#include "dfcheck/core/host.h"
#include "dfcheck/win32/settings_mutex.h"

namespace dfcheck {

// How long a fix or an undo waits for another one of the same account to end.
inline constexpr unsigned kLockBoundMs = 10000;

class WindowsAccountLock final : public AccountLock {
 public:
  WindowsAccountLock() = default;
  ~WindowsAccountLock() { UnlockSettings(); }
  WindowsAccountLock(const WindowsAccountLock&) = delete;
  WindowsAccountLock& operator=(const WindowsAccountLock&) = delete;

  Account CurrentAccount() override;
  bool LockSettings(Failure& failure) override;
  void UnlockSettings() override;

 private:
  std::optional<SettingsMutex> lock_;  // held while it has a value
};

}  // namespace dfcheck
