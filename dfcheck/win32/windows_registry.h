// The user's stored values under HKCU\Control Panel\International and the
// saved copy under HKCU\Software\DateFormatCheck, through advapi32.
#pragma once

#include "dfcheck/core/host.h"

namespace dfcheck {

class WindowsSettingsStore final : public SettingsStore {
 public:
  Failure ReadStoredValue(UserItem item, std::optional<std::string>& text) override;
  Failure SetStoredValue(UserItem item, const std::string& value) override;
  Failure RemoveStoredValue(UserItem item) override;
  std::string StoredLocation() override;

  Failure ReadSaved(SavedKey& saved) override;
  Failure SaveValue(std::string_view name, const std::string& text) override;
  // With any key that was made under it.
  Failure RemoveSaved() override;
  std::string SavedLocation() override;
};

}  // namespace dfcheck
