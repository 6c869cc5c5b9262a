// The locale in force with some items answered otherwise: what a load would
// see once the user's locale held those values. Installed for its lifetime.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/forwarding.h"

class LocaleOverrides final : public platform::Forwarding {
 public:
  LocaleOverrides() : platform::Forwarding(platform::Current()), installed_(*this) {}

  // The item's text, in every locale, as GetLocaleInfoA gives a text.
  void Answer(std::uint32_t item, std::string text) { items_[item] = std::move(text); }

  int GetLocaleInfoA(platform::LocaleId locale, std::uint32_t item, char* buffer,
                     int size) override;

 private:
  std::map<std::uint32_t, std::string> items_;
  platform::ScopedInstall installed_;
};
