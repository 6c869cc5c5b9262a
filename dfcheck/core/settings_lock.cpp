#include "dfcheck/core/settings_lock.h"

#include "settings/settings_load.h"

namespace dfcheck {

std::optional<SettingsLock> SettingsLock::Take(AccountLock& account, Refusal& refusal) {
  Failure failure;
  if (account.LockSettings(failure)) return SettingsLock(account);
  refusal = Refusal(failure ? RefusalKind::LockFailed : RefusalKind::LockBusy);
  if (failure) refusal.failure = *failure;
  return std::nullopt;
}

TRegionalRecords LoadUnderLock(const SettingsLock&, platform::Platform& system) {
  return RecordsLoadedFrom(system);
}

}  // namespace dfcheck
