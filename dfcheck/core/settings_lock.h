// The account's lock on its settings, held for a run's reading and writing
// of them. Only taking the lock makes one, so that what must run under it
// can ask for it.
#pragma once

#include <optional>

#include "dfcheck/core/host.h"
#include "dfcheck/core/refusal.h"
#include "platform/platform.h"
#include "settings/regional_settings.h"

namespace dfcheck {

class SettingsLock {
 public:
  // The lock, or nothing with the refusal when another run held it for the
  // whole wait or it could not be had.
  static std::optional<SettingsLock> Take(AccountLock& account, Refusal& refusal);

  SettingsLock(SettingsLock&& other) noexcept : account_(other.account_) {
    other.account_ = nullptr;
  }
  SettingsLock& operator=(SettingsLock&&) = delete;
  SettingsLock(const SettingsLock&) = delete;
  SettingsLock& operator=(const SettingsLock&) = delete;
  ~SettingsLock() {
    if (account_ != nullptr) account_->UnlockSettings();
  }

 private:
  explicit SettingsLock(AccountLock& account) : account_(&account) {}
  AccountLock* account_;
};

// The regional settings as the window program loads them, read under the
// lock: Wine keeps the values that a process first reads, and for a run
// that writes them they must be those the last such run left.
TRegionalRecords LoadUnderLock(const SettingsLock& lock, platform::Platform& system);

}  // namespace dfcheck
