// The system's national-language services, each call counted by its Windows name.
#pragma once

#include <map>
#include <string>

#include "tests/support/forwarding_platform.h"

// Each override counts first and then forwards, so a call that fails is counted too. The
// forwarding names the base class explicitly: an unqualified call would dispatch back to the
// override and recurse without end.
class CountingPlatform final : public ForwardingPlatform {
 public:
  // A reference to the live map, valid only as long as this object; a function that was not called
  // has no entry, and iteration runs in name order.
  const std::map<std::string, int>& Calls() const { return calls_; }
  // Summed on demand, so it cannot disagree with Calls(): two GetACP calls and one GetCPInfo call
  // give 3.
  int Total() const {
    int total = 0;
    for (const auto& [name, count] : calls_) total += count;
    return total;
  }

  bool SameTextIgnoringCase(std::string_view a, std::string_view b) override {
    Count("CompareStringA");
    return ForwardingPlatform::SameTextIgnoringCase(a, b);
  }
  std::size_t CharLength(const std::string& text, std::size_t pos) override {
    Count("CharNextA");
    return ForwardingPlatform::CharLength(text, pos);
  }
  std::uint16_t LocalYear() override {
    Count("GetLocalTime");
    return ForwardingPlatform::LocalYear();
  }
  platform::LocaleId GetThreadLocale() override {
    Count("GetThreadLocale");
    return ForwardingPlatform::GetThreadLocale();
  }
  bool SetThreadLocale(platform::LocaleId locale) override {
    Count("SetThreadLocale");
    return ForwardingPlatform::SetThreadLocale(locale);
  }
  int GetLocaleInfoA(platform::LocaleId locale, std::uint32_t item, char* buffer,
                     int size) override {
    Count("GetLocaleInfoA");
    return ForwardingPlatform::GetLocaleInfoA(locale, item, buffer, size);
  }
  bool EnumCalendarInfoA(const std::function<bool(const char*)>& each, platform::LocaleId locale,
                         std::uint32_t calendar, std::uint32_t calType) override {
    // One count for the whole enumeration, however many times each is invoked.
    Count("EnumCalendarInfoA");
    return ForwardingPlatform::EnumCalendarInfoA(each, locale, calendar, calType);
  }
  bool GetCPInfo(std::uint32_t codePage, platform::CodePageLeadBytes& leadBytes) override {
    Count("GetCPInfo");
    return ForwardingPlatform::GetCPInfo(codePage, leadBytes);
  }
  std::uint32_t GetACP() override {
    Count("GetACP");
    return ForwardingPlatform::GetACP();
  }
  bool GetStringTypeExA(platform::LocaleId locale, std::uint32_t infoType, const char* source,
                        int count, std::uint16_t* types) override {
    Count("GetStringTypeExA");
    return ForwardingPlatform::GetStringTypeExA(locale, infoType, source, count, types);
  }
  int GetSystemMetrics(int index) override {
    Count("GetSystemMetrics");
    return ForwardingPlatform::GetSystemMetrics(index);
  }
  std::uint32_t PlatformId() override {
    Count("GetVersionExA");
    return ForwardingPlatform::PlatformId();
  }

 private:
  // A missing entry is created with 0, so the first call of a function leaves 1. Keys compare by
  // their text, so two overrides passing the same name would share one count.
  void Count(const char* function) { ++calls_[function]; }
  std::map<std::string, int> calls_;
};
