// Portable stand-ins for the native build: a locale that answers nothing, so
// every fall-back of the settings load applies.
#include <ctime>

#include "base/ascii.h"
#include "platform/platform.h"

namespace platform {
namespace {

class PortablePlatform final : public Platform {
 public:
  bool SameTextIgnoringCase(std::string_view a, std::string_view b) override {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (FoldCase(a[i]) != FoldCase(b[i])) return false;
    return true;
  }

  // Asked only at a lead byte: it and the byte after it, if any.
  std::size_t CharLength(const std::string& text, std::size_t pos) override {
    return pos + 1 < text.size() ? 2 : 1;
  }

  std::uint16_t LocalYear() override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<std::uint16_t>(local.tm_year + 1900);
  }

  LocaleId GetThreadLocale() override { return 0; }
  bool SetThreadLocale(LocaleId) override { return false; }
  int GetLocaleInfoA(LocaleId, std::uint32_t, char*, int) override { return 0; }
  bool EnumCalendarInfoA(const std::function<bool(const char*)>&, LocaleId, std::uint32_t,
                         std::uint32_t) override {
    return false;
  }
  bool GetCPInfo(std::uint32_t, CodePageLeadBytes&) override { return false; }
  std::uint32_t GetACP() override { return 1252; }
  bool GetStringTypeExA(LocaleId, std::uint32_t, const char*, int, std::uint16_t*) override {
    return false;
  }
  int GetSystemMetrics(int) override { return 0; }
  std::uint32_t PlatformId() override { return kPlatformWin32Nt; }
};

}  // namespace

Platform& System() {
  static PortablePlatform portable;
  return portable;
}

}  // namespace platform
