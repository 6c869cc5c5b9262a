// A platform that hands every call to the system's own implementation and
// installs itself for its lifetime. Test doubles derive from it and override
// only the calls they stand in for.
#pragma once

#include "platform/platform.h"

class ForwardingPlatform : public platform::Platform {
 public:
  ForwardingPlatform() : previous_(platform::Install(this)) {}
  ~ForwardingPlatform() override { platform::Install(previous_); }
  ForwardingPlatform(const ForwardingPlatform&) = delete;
  ForwardingPlatform& operator=(const ForwardingPlatform&) = delete;

  bool SameTextIgnoringCase(std::string_view a, std::string_view b) override {
    return system_.SameTextIgnoringCase(a, b);
  }
  std::size_t CharLength(const std::string& text, std::size_t pos) override {
    return system_.CharLength(text, pos);
  }
  std::uint16_t LocalYear() override { return system_.LocalYear(); }
  platform::LocaleId GetThreadLocale() override { return system_.GetThreadLocale(); }
  bool SetThreadLocale(platform::LocaleId locale) override {
    return system_.SetThreadLocale(locale);
  }
  int GetLocaleInfoA(platform::LocaleId locale, std::uint32_t item, char* buffer,
                     int size) override {
    return system_.GetLocaleInfoA(locale, item, buffer, size);
  }
  bool EnumCalendarInfoA(const std::function<bool(const char*)>& each, platform::LocaleId locale,
                         std::uint32_t calendar, std::uint32_t calType) override {
    return system_.EnumCalendarInfoA(each, locale, calendar, calType);
  }
  bool GetCPInfo(std::uint32_t codePage, platform::CodePageLeadBytes& leadBytes) override {
    return system_.GetCPInfo(codePage, leadBytes);
  }
  std::uint32_t GetACP() override { return system_.GetACP(); }
  bool GetStringTypeExA(platform::LocaleId locale, std::uint32_t infoType, const char* source,
                        int count, std::uint16_t* types) override {
    return system_.GetStringTypeExA(locale, infoType, source, count, types);
  }
  int GetSystemMetrics(int index) override { return system_.GetSystemMetrics(index); }
  std::uint32_t PlatformId() override { return system_.PlatformId(); }

 private:
  platform::Platform& system_ = platform::System();
  platform::Platform* previous_;
};
