// Reading single locale items, each with a fixed fall-back: the load never
// fails, whatever the locale answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

// Windows locale item numbers (LOCALE_*) of the settings that the reader
// uses, and of the date order, which the reader does not use but dfcheck
// keeps in step with the short date.
namespace locale_item {
inline constexpr std::uint32_t kDecimalSep = 0x0E;          // LOCALE_SDECIMAL
inline constexpr std::uint32_t kDateSep = 0x1D;             // LOCALE_SDATE
inline constexpr std::uint32_t kTimeSep = 0x1E;             // LOCALE_STIME
inline constexpr std::uint32_t kShortDate = 0x1F;           // LOCALE_SSHORTDATE
inline constexpr std::uint32_t kDateOrder = 0x21;           // LOCALE_IDATE
inline constexpr std::uint32_t kHourLeadingZero = 0x25;     // LOCALE_ITLZERO
inline constexpr std::uint32_t kClock = 0x23;               // LOCALE_ITIME, 0: 12-hour
inline constexpr std::uint32_t kAmText = 0x28;              // LOCALE_S1159
inline constexpr std::uint32_t kPmText = 0x29;              // LOCALE_S2359
inline constexpr std::uint32_t kAnsiCodePage = 0x1004;      // LOCALE_IDEFAULTANSICODEPAGE
inline constexpr std::uint32_t kMarkPosition = 0x1005;      // LOCALE_ITIMEMARKPOSN, 0: after
inline constexpr std::uint32_t kCalendarType = 0x1009;      // LOCALE_ICALENDARTYPE
inline constexpr std::uint32_t kOptionalCalendar = 0x100B;  // LOCALE_IOPTIONALCALENDAR
}  // namespace locale_item

// The buffer a text item is read into, its NUL included.
inline constexpr int kLocaleTextBufferSize = 256;

// The item's text without its NUL; fallback when the locale does not answer
// or the text with its NUL needs more than kLocaleTextBufferSize bytes. An item held empty
// gives the empty text.
std::string LocaleText(platform::Platform& system, platform::LocaleId locale, std::uint32_t item,
                       std::string_view fallback);

// The item's one byte; fallback when the locale does not answer or the item
// has two bytes or more. An item held empty gives the NUL character.
char LocaleChar(platform::Platform& system, platform::LocaleId locale, std::uint32_t item,
                char fallback);

// The whole text as a signed 32-bit number: leading spaces, then an optional
// sign and decimal digits, or hex digits after "$", "x", "X", "0x" or "0X".
// Anything else (a trailing space, an empty text, overflow) gives fallback.
//   IntOrDefault(" -12", 0) == -12, IntOrDefault("0x1F", 0) == 31,
//   IntOrDefault("12 ", 7) == 7
std::int32_t IntOrDefault(std::string_view text, std::int32_t fallback);
// The same reading, with nullopt where IntOrDefault gives its fallback.
std::optional<std::int32_t> TryReadInt32(std::string_view text);

// A number item: its text read by IntOrDefault, fallback when unanswered.
std::int32_t LocaleNumber(platform::Platform& system, platform::LocaleId locale, std::uint32_t item,
                          std::int32_t fallback);
