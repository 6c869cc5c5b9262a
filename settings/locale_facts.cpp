/*
 * Derives the language, the lead bytes and two script flags from the thread's locale.
 * LoadLocaleFacts sets defaults and the language, then takes one of two branches by platform. The
 * NT family's branch works the flags out from the code page and the character types, while the
 * other asks the system metrics. Both take lead bytes from the locale's ANSI code page, and only
 * when they may be needed.
 */
#include "settings/locale_facts.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "settings/locale_items.h"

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
bool HasRightToLeftUpperHalf(platform::Platform& system, platform::LocaleId locale) {
  char upperHalf[128];
  // The array holds the bytes 128 to 255 in order and has no NUL, so its length is passed to the
  // call.
  for (int i = 0; i < 128; ++i) upperHalf[i] = static_cast<char>(128 + i);
  std::uint16_t types[128] = {};
  if (!system.GetStringTypeExA(locale, platform::kCtType2, upperHalf, 128, types)) return false;
  return std::any_of(std::begin(types), std::end(types),
                     [](std::uint16_t type) { return type == platform::kC2RightToLeft; });
}

void LoadNtFamilyFacts(platform::Platform& system, TSystemLocale& facts, TLeadByteSet& leadBytes) {
  // These languages need no question to the system. The lead-byte set stays empty, as
  // LoadLocaleFacts left it.
  if (IsWesternLanguage(facts.PrimaryLanguage)) {
    facts.MidEastEnabled = false;
    facts.DbcsEnabled = false;
    return;
  }
  leadBytes = LoadLeadBytes(system, facts.LocaleId);
  facts.DbcsEnabled = leadBytes.any();
  // The upper half is typed only when there are no lead bytes, since lead bytes are not characters
  // by themselves. On this branch the two flags are therefore never both true.
  facts.MidEastEnabled = !facts.DbcsEnabled && HasRightToLeftUpperHalf(system, facts.LocaleId);
}

void LoadOtherPlatformFacts(platform::Platform& system, TSystemLocale& facts,
                            TLeadByteSet& leadBytes) {
  facts.MidEastEnabled = system.GetSystemMetrics(platform::kSmMidEastEnabled) != 0;
  facts.DbcsEnabled = system.GetSystemMetrics(platform::kSmDbcsEnabled) != 0;
  if (facts.DbcsEnabled) leadBytes = LoadLeadBytes(system, facts.LocaleId);
}

}  // namespace

void LoadLocaleFacts(platform::Platform& system, std::uint32_t platformId,
                     TRegionalRecords& records) {
  TSystemLocale& facts = records.SystemLocale;
  facts.LocaleId = kEnglishUnitedStates;
  facts.PrimaryLanguage = language::kEnglish;
  const platform::LocaleId id = system.GetThreadLocale();
  if (id != 0) facts.LocaleId = id;
  // The low 16 bits are the language identifier, and its low 10 bits the primary language: 0x0411
  // gives 0x11, 17, Japanese, and 0x0804 gives 4, Chinese. If those 16 bits are 0, English stays,
  // even when LocaleId took the id.
  if ((id & 0xFFFF) != 0) facts.PrimaryLanguage = static_cast<std::int32_t>(id & 0x3FF);
  // The set must be emptied before the branches, as each has a path that does not assign it.
  records.LeadByteSet.reset();
  if (platformId == platform::kPlatformWin32Nt)
    LoadNtFamilyFacts(system, facts, records.LeadByteSet);
  else
    LoadOtherPlatformFacts(system, facts, records.LeadByteSet);
}

bool IsWesternLanguage(std::int32_t primaryLanguage) {
  // The range is tested first because shifting a 32-bit value by 32 or more, or by a negative
  // count, is undefined. German, 7, finds its bit set; Japanese, 17, does not.
  return primaryLanguage >= 0 && primaryLanguage <= 31 &&
         (kWesternLanguages >> primaryLanguage & 1u) != 0;
}

TLeadByteSet LoadLeadBytes(platform::Platform& system, platform::LocaleId locale) {
  TLeadByteSet set;
  platform::CodePageLeadBytes leadBytes;
  if (!system.GetCPInfo(LocaleCodePage(system, locale), leadBytes)) return set;
  for (std::size_t pair = 0; pair < sizeof leadBytes.ranges; pair += 2) {
    const unsigned first = leadBytes.ranges[pair];
    const unsigned last = leadBytes.ranges[pair + 1];
    // A pair of zeros ends the list of ranges.
    if (first == 0 && last == 0) break;
    // Both ends belong to the range: 0x81 to 0xFE sets 126 bytes. The counter is wider than a
    // byte, so a range that ends at 255 still ends the loop.
    for (unsigned byte = first; byte <= last; ++byte) set.set(byte);
  }
  return set;
}

std::uint32_t LocaleCodePage(platform::Platform& system, platform::LocaleId locale) {
  char buffer[kCodePageBufferSize] = {};
  const int count =
      system.GetLocaleInfoA(locale, locale_item::kAnsiCodePage, buffer, kCodePageBufferSize);
  // A failed call may leave bytes behind: read only what it answered, up to its NUL.
  const char* const begin = buffer;
  // The count is clamped to the buffer, and the text is cut at the NUL because TryReadInt32
  // rejects any byte that is not part of a number.
  const char* const end = begin + std::clamp(count, 0, kCodePageBufferSize);
  const std::optional<std::int32_t> codePage =
      TryReadInt32(std::string_view(begin, std::find(begin, end, '\0')));
  // GetACP only when needed: one call fewer on every load.
  return codePage ? static_cast<std::uint32_t>(*codePage) : system.GetACP();
}
