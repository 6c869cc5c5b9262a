// The user's locale values through GetLocaleInfoW and SetLocaleInfoW, and
// texts in a code page through the conversion of the programs' texts.
#pragma once

#include "dfcheck/core/host.h"

namespace dfcheck {

class WindowsCodePages final : public CodePages {
 public:
  std::string Decode(std::string_view bytes, std::uint32_t codePage) override;
  std::string Encode(std::string_view utf8, std::uint32_t codePage) override;
};

class WindowsLocaleValues final : public LocaleValues {
 public:
  std::uint16_t UserInterfaceLanguage() override;
  std::optional<std::string> LocaleValue(UserItem item) override;
  Failure SetUserValue(UserItem item, const std::string& value) override;
};

}  // namespace dfcheck
