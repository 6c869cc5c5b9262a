// The regional settings that the date-time reader works with, and the
// locale facts beside them: plain data, filled by the settings load and read
// afresh by every reading.
//
// Texts are byte strings in the locale's ANSI code page, passed through
// unchanged; a character setting is one byte.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

struct TEraEntry {
  std::string Name;             // empty: the entry holds no era
  std::int32_t YearOffset = 0;  // -1: the load gave this entry no offset
  bool operator==(const TEraEntry&) const = default;
};

inline constexpr std::size_t kEraTableSize = 7;
using TEraTable = std::array<TEraEntry, kEraTableSize>;  // eras end at the first empty Name

struct TRegionalSettings {
  std::string DatePattern;  // short date pattern, rewritten for the reader
  char DateSep = '\0';
  char TimeSep = '\0';
  char DecimalSep = '\0';
  std::string AmText;
  std::string PmText;
  std::string TimePattern;                // short time pattern built from the locale's clock
  std::uint16_t TwoDigitYearWindow = 50;  // no load ever changes it
  TEraTable EraTable;
  bool operator==(const TRegionalSettings&) const = default;
};

// Primary language numbers (LANG_*) that the load and the reader test for.
namespace language {
inline constexpr std::int32_t kChinese = 4;    // LANG_CHINESE
inline constexpr std::int32_t kEnglish = 9;    // LANG_ENGLISH
inline constexpr std::int32_t kJapanese = 17;  // LANG_JAPANESE
inline constexpr std::int32_t kKorean = 18;    // LANG_KOREAN
}  // namespace language

struct TSystemLocale {
  std::uint32_t LocaleId = 0;
  std::int32_t PrimaryLanguage = 0;  // low 10 bits of the locale id: [0, 1023]
  bool DbcsEnabled = false;
  bool MidEastEnabled = false;
  bool operator==(const TSystemLocale&) const = default;
};

// The bytes that begin a two-byte character in the locale's ANSI code page.
using TLeadByteSet = std::bitset<256>;

inline bool IsLeadByte(const TLeadByteSet& set, char byte) {
  return set.test(static_cast<unsigned char>(byte));
}

// The three records as one value, as a load gives them.
struct TRegionalRecords {
  TRegionalSettings RegionalSettings;
  TSystemLocale SystemLocale;
  TLeadByteSet LeadByteSet;
  // GetVersionExA's platform id (2: the NT family; 0: the call failed), as
  // the load asked it; none before any load.
  std::optional<std::uint32_t> PlatformId;
  bool operator==(const TRegionalRecords&) const = default;
};
