// The one seam between the program's logic and the system.
//
// Every national-language call that the date reader and the settings load
// make goes through Platform. The calls keep the shape of the Windows
// functions they stand for, so the code that uses them reads like the
// Windows code would. The Windows build answers with the real functions;
// the native build with portable stand-ins; tests pass a fake. Every user
// is handed the platform it is to ask, never finds one of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

using LocaleId = std::uint32_t;                         // LCID
inline constexpr LocaleId kLocaleUserDefault = 0x0400;  // LOCALE_USER_DEFAULT

// Windows constants of the calls below, defined once for every caller.
inline constexpr std::uint32_t kPlatformWin32Nt = 2;  // VER_PLATFORM_WIN32_NT, a PlatformId
inline constexpr std::uint32_t kCtType2 = 2;          // CT_CTYPE2, a GetStringTypeExA infoType
inline constexpr std::uint16_t kC2RightToLeft = 2;    // C2_RIGHTTOLEFT, a CT_CTYPE2 type
inline constexpr int kSmDbcsEnabled = 42;             // SM_DBCSENABLED
inline constexpr int kSmMidEastEnabled = 74;          // SM_MIDEASTENABLED
inline constexpr std::uint32_t kLocaleName = 0x5C;  // LOCALE_SNAME, a GetLocaleInfoA item: "en-US"

// The code page of the program's own texts (Traditional Chinese): the
// check's messages and the window's title are held in it.
inline constexpr std::uint32_t kTraditionalChineseCodePage = 950;

// Lead-byte ranges of a code page as GetCPInfo gives them: up to six
// (first, last) pairs, the list ended by a pair of zero bytes.
struct CodePageLeadBytes {
  std::uint8_t ranges[12] = {};
};

class Platform {
 public:
  virtual ~Platform() = default;

  // --- Used by the date reader ---

  // CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a, b) == CSTR_EQUAL,
  // over the whole byte length of each text.
  virtual bool SameTextIgnoringCase(std::string_view a, std::string_view b) = 0;
  // CharNextA(text + pos) - (text + pos): the byte length of the character
  // at pos; 1 where the text ends after a lead byte. text is NUL-terminated.
  virtual std::size_t CharLength(const std::string& text, std::size_t pos) = 0;
  // The wYear that GetLocalTime fills.
  virtual std::uint16_t LocalYear() = 0;

  // --- Used by the settings load ---

  virtual LocaleId GetThreadLocale() = 0;
  virtual bool SetThreadLocale(LocaleId locale) = 0;
  // The item's text with its NUL into buffer[0..size); the count of bytes
  // written, NUL included, or 0 when the item is unknown or does not fit.
  virtual int GetLocaleInfoA(LocaleId locale, std::uint32_t item, char* buffer, int size) = 0;
  // Calls each(value) for every value in the calendar's order; a false
  // answer ends the enumeration. False when the enumeration fails.
  virtual bool EnumCalendarInfoA(const std::function<bool(const char* value)>& each,
                                 LocaleId locale, std::uint32_t calendar,
                                 std::uint32_t calType) = 0;
  virtual bool GetCPInfo(std::uint32_t codePage, CodePageLeadBytes& leadBytes) = 0;
  virtual std::uint32_t GetACP() = 0;
  // One 16-bit type per byte of source into types; false on failure.
  virtual bool GetStringTypeExA(LocaleId locale, std::uint32_t infoType, const char* source,
                                int count, std::uint16_t* types) = 0;
  virtual int GetSystemMetrics(int index) = 0;
  // The platform id of GetVersionExA's record; 0 when the call fails.
  virtual std::uint32_t PlatformId() = 0;
};

// The system's own implementation for this build: what a program hands
// on from its entry.
Platform& System();

}  // namespace platform
