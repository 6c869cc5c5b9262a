// The user's locale values through GetLocaleInfoW and SetLocaleInfoW, and
// the conversion of the locale's texts.
#pragma once

#include "dfcheck/core/host.h"

namespace dfcheck {

class WindowsLocaleValues final : public LocaleValues {
 public:
  // The user's value is the stored one where the store holds it.
  explicit WindowsLocaleValues(SettingsStore& store) : store_(store) {}

  std::string Decode(std::string_view bytes, std::uint32_t codePage) override;
  std::string Encode(std::string_view utf8, std::uint32_t codePage) override;
  std::optional<std::string> LocaleValue(UserItem item) override;
  std::optional<std::string> UserValue(UserItem item) override;
  Failure SetUserValue(UserItem item, const std::string& value) override;

 private:
  SettingsStore& store_;
};

}  // namespace dfcheck
