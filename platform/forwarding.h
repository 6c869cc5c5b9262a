// A platform that hands every call to another one. Stand-ins derive from it
// and override only the calls they answer themselves.
#pragma once

#include <cstring>
#include <string>

#include "platform/platform.h"

namespace platform {

// A stand-in's GetLocaleInfoA answer for an item it holds as text: the text
// and its NUL into buffer[0..size) and their count, or 0 and nothing
// written where they do not fit.
inline int AnswerLocaleText(const std::string& text, char* buffer, int size) {
  const std::size_t needed = text.size() + 1;
  if (size <= 0 || needed > static_cast<std::size_t>(size)) return 0;
  std::memcpy(buffer, text.c_str(), needed);
  return static_cast<int>(needed);
}

class Forwarding : public Platform {
 public:
  explicit Forwarding(Platform& base) : base_(base) {}

  bool SameTextIgnoringCase(std::string_view a, std::string_view b) override {
    return base_.SameTextIgnoringCase(a, b);
  }
  std::size_t CharLength(const std::string& text, std::size_t pos) override {
    return base_.CharLength(text, pos);
  }
  std::uint16_t LocalYear() override { return base_.LocalYear(); }
  LocaleId GetThreadLocale() override { return base_.GetThreadLocale(); }
  bool SetThreadLocale(LocaleId locale) override { return base_.SetThreadLocale(locale); }
  int GetLocaleInfoA(LocaleId locale, std::uint32_t item, char* buffer, int size) override {
    return base_.GetLocaleInfoA(locale, item, buffer, size);
  }
  bool EnumCalendarInfoA(const std::function<bool(const char*)>& each, LocaleId locale,
                         std::uint32_t calendar, std::uint32_t calType) override {
    return base_.EnumCalendarInfoA(each, locale, calendar, calType);
  }
  bool GetCPInfo(std::uint32_t codePage, CodePageLeadBytes& leadBytes) override {
    return base_.GetCPInfo(codePage, leadBytes);
  }
  std::uint32_t GetACP() override { return base_.GetACP(); }
  bool GetStringTypeExA(LocaleId locale, std::uint32_t infoType, const char* source, int count,
                        std::uint16_t* types) override {
    return base_.GetStringTypeExA(locale, infoType, source, count, types);
  }
  int GetSystemMetrics(int index) override { return base_.GetSystemMetrics(index); }
  std::uint32_t PlatformId() override { return base_.PlatformId(); }

 private:
  Platform& base_;
};

}  // namespace platform
