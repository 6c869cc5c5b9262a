// The real national-language services, for the Windows build.
#include <windows.h>

#include "platform/platform.h"
#include "platform/system_dll.h"

namespace platform {
namespace {

// EnumCalendarInfoA's callback carries no context, so the caller's function
// is parked here for the length of one enumeration (all on one thread).
thread_local const std::function<bool(const char*)>* calendarValueSink = nullptr;

// TRUE asks for the next value and FALSE ends the enumeration. The sink is used without a null
// test, so this may run only while EnumCalendarInfoA below has it set.
BOOL CALLBACK TakeCalendarValue(LPSTR value) { return (*calendarValueSink)(value) ? TRUE : FALSE; }

class WindowsPlatform final : public Platform {
 public:
  bool SameTextIgnoringCase(std::string_view a, std::string_view b) override {
    // Empty views may carry null pointers, which CompareStringA rejects with 0. Two empty texts
    // must therefore be matched here; with only one empty, 0 is not CSTR_EQUAL and the answer is
    // still false.
    if (a.empty() && b.empty()) return true;
    return ::CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(),
                            static_cast<int>(a.size()), b.data(),
                            static_cast<int>(b.size())) == CSTR_EQUAL;
  }

  std::size_t CharLength(const std::string& text, std::size_t pos) override {
    // The address is looked up on the first call and kept, so user32 is not loaded before a length
    // is first needed.
    static const auto charNext =
        SystemFunction<decltype(&::CharNextA)>(SystemDll::User32, "CharNextA");
    const char* at = text.c_str() + pos;
    if (charNext == nullptr) return 1;
    // CharNextA does not move past the terminating NUL, so the result is 0 at the end of the text.
    // A caller that advances by it needs its own lower bound, as CharacterLength sets.
    return static_cast<std::size_t>(charNext(at) - at);
  }

  std::uint16_t LocalYear() override {
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    return now.wYear;
  }

  LocaleId GetThreadLocale() override { return ::GetThreadLocale(); }

  bool SetThreadLocale(LocaleId locale) override { return ::SetThreadLocale(locale) != 0; }

  int GetLocaleInfoA(LocaleId locale, std::uint32_t item, char* buffer, int size) override {
    return ::GetLocaleInfoA(locale, item, buffer, size);
  }

  bool EnumCalendarInfoA(const std::function<bool(const char*)>& each, LocaleId locale,
                         std::uint32_t calendar, std::uint32_t calType) override {
    // The sink points at the caller's own function, which has to outlive only this call, because
    // the enumeration finishes before it returns. That function must not start another enumeration
    // on this thread, which would replace the sink and then clear it.
    calendarValueSink = &each;
    const BOOL ok = ::EnumCalendarInfoA(TakeCalendarValue, locale, calendar, calType);
    calendarValueSink = nullptr;
    return ok != 0;
  }

  bool GetCPInfo(std::uint32_t codePage, CodePageLeadBytes& leadBytes) override {
    CPINFO info;
    if (!::GetCPInfo(codePage, &info)) return false;
    // The loop is bounded by the size of one array and reads the other, so the two must be equally
    // long.
    static_assert(sizeof info.LeadByte == sizeof leadBytes.ranges);
    for (std::size_t i = 0; i < sizeof leadBytes.ranges; ++i)
      leadBytes.ranges[i] = info.LeadByte[i];
    return true;
  }

  std::uint32_t GetACP() override { return ::GetACP(); }

  bool GetStringTypeExA(LocaleId locale, std::uint32_t infoType, const char* source, int count,
                        std::uint16_t* types) override {
    return ::GetStringTypeExA(locale, infoType, source, count, types) != 0;
  }

  int GetSystemMetrics(int index) override {
    static const auto getSystemMetrics =
        SystemFunction<decltype(&::GetSystemMetrics)>(SystemDll::User32, "GetSystemMetrics");
    // A missing function gives 0, which LoadLocaleFacts reads as a feature that is not enabled.
    return getSystemMetrics != nullptr ? getSystemMetrics(index) : 0;
  }

  // Asked once: the system's version stays what it is while the process runs.
  std::uint32_t PlatformId() override {
    static const std::uint32_t id = [] {
      OSVERSIONINFOA version = {};
      // GetVersionExA fails unless the structure's size is filled in first. A failure gives the id
      // 0, which is not the NT family's, so LoadLocaleFacts then goes by the system metrics.
      version.dwOSVersionInfoSize = sizeof version;
      return ::GetVersionExA(&version) ? version.dwPlatformId : 0;
    }();
    return id;
  }
};

}  // namespace

Platform& System() {
  static WindowsPlatform windows;
  return windows;
}

}  // namespace platform
