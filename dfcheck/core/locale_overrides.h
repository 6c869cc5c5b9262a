// A locale with some items answered otherwise: what a load would see once
// the user's locale held those values. A value handed to the load; the
// locale it wraps stays as it is.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/forwarding.h"

namespace dfcheck {

class LocaleOverrides final : public platform::Forwarding {
 public:
  explicit LocaleOverrides(platform::Platform& base) : platform::Forwarding(base) {}

  // The item's text, in every locale, as GetLocaleInfoA gives a text.
  void Answer(std::uint32_t item, std::string text) { items_[item] = std::move(text); }

  int GetLocaleInfoA(platform::LocaleId locale, std::uint32_t item, char* buffer,
                     int size) override;

 private:
  std::map<std::uint32_t, std::string> items_;
};

}  // namespace dfcheck
