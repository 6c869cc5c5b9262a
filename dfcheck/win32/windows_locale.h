// The user's locale values through GetLocaleInfoW and SetLocaleInfoW, and
// the conversion of the locale's texts.
#pragma once

#include "dfcheck/core/host.h"

namespace dfcheck {

class WindowsLocaleValues final : public LocaleValues {
 public:
  std::string Decode(std::string_view bytes, std::uint32_t codePage) override;
  std::string Encode(std::string_view utf8, std::uint32_t codePage) override;
  std::optional<std::string> LocaleValue(UserItem item) override;
  Failure SetUserValue(UserItem item, const std::string& value) override;
};

}  // namespace dfcheck
