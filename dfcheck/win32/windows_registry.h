// The user's stored values under HKCU\Control Panel\International and the
// saved copy under HKCU\Software\DateFormatCheck, through advapi32, which
// is loaded only where they are read or written; the policy through ntdll.
#pragma once

#include "dfcheck/core/host.h"

namespace dfcheck {

class WindowsSettingsStore final : public SettingsStore {
 public:
  Failure ReadStoredValue(UserItem item, StoredValue& value) override;
  Failure WriteStoredValue(UserItem item, const RegistryData& data) override;
  Failure RemoveStoredValue(UserItem item) override;
  Failure ReadLocaleName(StoredValue& value) override;

  Failure ReadSaved(SavedPlace place, KeyValues& key) override;
  Failure WriteSavedValue(SavedPlace place, std::string_view name,
                          const RegistryData& data) override;
  Failure RemoveSavedValue(SavedPlace place, std::string_view name) override;
  Failure RemoveEmptySavedKeys() override;

  Failure ReadOverridePolicy(PolicyValues& values) override;
};

}  // namespace dfcheck
