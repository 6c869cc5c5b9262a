#include "settings/locale_facts.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "settings/locale_items.h"
#include "settings/regional_settings.h"

namespace {

constexpr platform::LocaleId kEnglishUnitedStates = 0x0409;
constexpr int kCodePageBufferSize = 7;

// Neutral, Danish, German, English, Spanish, Finnish, French, Italian,
// Dutch, Norwegian, Portuguese, Swedish: one bit per language number.
constexpr std::uint32_t kWesternLanguages = (1u << 0) | (1u << 6) | (1u << 7) | (1u << 9) |
                                            (1u << 10) | (1u << 11) | (1u << 12) | (1u << 16) |
                                            (1u << 19) | (1u << 20) | (1u << 22) | (1u << 29);

// Whether the system types one of the bytes 128 to 255 as right-to-left
// under the locale; false when it cannot type them.
bool HasRightToLeftUpperHalf(platform::LocaleId locale) {
  char upperHalf[128];
  for (int i = 0; i < 128; ++i) upperHalf[i] = static_cast<char>(128 + i);
  std::uint16_t types[128] = {};
  if (!platform::Current().GetStringTypeExA(locale, platform::kCtType2, upperHalf, 128, types))
    return false;
  return std::any_of(std::begin(types), std::end(types),
                     [](std::uint16_t type) { return type == platform::kC2RightToLeft; });
}

void LoadNtFamilyFacts() {
  if (IsWesternLanguage(SystemLocale.PrimaryLanguage)) {
    SystemLocale.MidEastEnabled = false;
    SystemLocale.DbcsEnabled = false;
    return;
  }
  LoadLeadBytes();
  SystemLocale.DbcsEnabled = LeadByteSet.any();
  SystemLocale.MidEastEnabled =
      !SystemLocale.DbcsEnabled && HasRightToLeftUpperHalf(SystemLocale.LocaleId);
}

void LoadOtherPlatformFacts() {
  platform::Platform& system = platform::Current();
  SystemLocale.MidEastEnabled = system.GetSystemMetrics(platform::kSmMidEastEnabled) != 0;
  SystemLocale.DbcsEnabled = system.GetSystemMetrics(platform::kSmDbcsEnabled) != 0;
  if (SystemLocale.DbcsEnabled) LoadLeadBytes();
}

}  // namespace

void LoadLocaleFacts() {
  SystemLocale.LocaleId = kEnglishUnitedStates;
  SystemLocale.PrimaryLanguage = language::kEnglish;
  const platform::LocaleId id = platform::Current().GetThreadLocale();
  if (id != 0) SystemLocale.LocaleId = id;
  if ((id & 0xFFFF) != 0) SystemLocale.PrimaryLanguage = static_cast<std::int32_t>(id & 0x3FF);
  LeadByteSet.reset();
  if (Win32Platform == platform::kPlatformWin32Nt)
    LoadNtFamilyFacts();
  else
    LoadOtherPlatformFacts();
}

bool IsWesternLanguage(std::int32_t primaryLanguage) {
  return primaryLanguage >= 0 && primaryLanguage <= 31 &&
         (kWesternLanguages >> primaryLanguage & 1u) != 0;
}

void LoadLeadBytes() {
  platform::CodePageLeadBytes leadBytes;
  if (!platform::Current().GetCPInfo(LocaleCodePage(SystemLocale.LocaleId), leadBytes)) return;
  for (std::size_t pair = 0; pair < sizeof leadBytes.ranges; pair += 2) {
    const unsigned first = leadBytes.ranges[pair];
    const unsigned last = leadBytes.ranges[pair + 1];
    if (first == 0 && last == 0) break;
    for (unsigned byte = first; byte <= last; ++byte) LeadByteSet.set(byte);
  }
}

std::uint32_t LocaleCodePage(platform::LocaleId locale) {
  char buffer[kCodePageBufferSize] = {};
  const int count = platform::Current().GetLocaleInfoA(locale, locale_item::kAnsiCodePage, buffer,
                                                       kCodePageBufferSize);
  // A failed call may leave bytes behind: read only what it answered, up to its NUL.
  const char* const begin = buffer;
  const char* const end = begin + std::clamp(count, 0, kCodePageBufferSize);
  const std::optional<std::int32_t> codePage =
      TryReadInt32(std::string_view(begin, std::find(begin, end, '\0')));
  // GetACP only when needed: one call fewer on every load.
  return codePage ? static_cast<std::uint32_t>(*codePage) : platform::Current().GetACP();
}
