// The scanning steps of the date-time reader. Each takes the text (bytes in
// the ANSI code page) and a cursor, advances the cursor and reports success.
// A failed step leaves the cursor after the spaces it skipped. The steps that
// compare texts or measure a double-byte character ask system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/ascii.h"
#include "platform/platform.h"
#include "settings/regional_settings.h"

// A byte index into the text, from 0; at the end when >= text.size().
using Cursor = std::size_t;

inline bool AtEnd(const std::string& text, Cursor pos) { return pos >= text.size(); }

// Passes over spaces (byte 32 only: tabs are not spaces).
inline void SkipSpaces(const std::string& text, Cursor& pos);
// An unsigned decimal number after spaces. Digits are taken while the value
// is below 1000, so value is at most 9999; digits counts every digit taken,
// leading zeros included, kept in 8 bits.
inline bool ReadNumber(const std::string& text, Cursor& pos, std::uint16_t& value,
                       std::uint8_t& digits);
// The byte c after spaces; so a space as c never matches.
inline bool MatchChar(const std::string& text, Cursor& pos, char c);
// word after spaces, case ignored; an empty word fails at once.
bool MatchText(platform::Platform& system, const std::string& text, Cursor& pos,
               std::string_view word);

// Double-byte characters are those of the records' locale facts, SystemLocale
// and LeadByteSet.

// Passes over everything up to the next digit, a double-byte character whole.
void SkipToDigit(platform::Platform& system, const TRegionalRecords& records,
                 const std::string& text, Cursor& pos);
// The index of the character after the one at pos.
Cursor NextCharPos(platform::Platform& system, const TRegionalRecords& records,
                   const std::string& text, Cursor pos);
// The first index of needle in haystack (case counts) that is not the second
// byte of a double-byte character; none for an empty text.
std::optional<std::size_t> FindAtCharBoundary(const TRegionalRecords& records,
                                              std::string_view haystack, std::string_view needle);
// The system's case-blind comparison under the user's default locale.
bool SameTextNoCase(platform::Platform& system, std::string_view a, std::string_view b);

// Every date passes through these three, several times: defined here, so
// that they inline into the reading and its cursor stays in a register.

inline void SkipSpaces(const std::string& text, Cursor& pos) {
  Cursor at = pos;
  while (at < text.size() && text[at] == ' ') ++at;
  pos = at;
}

inline bool ReadNumber(const std::string& text, Cursor& pos, std::uint16_t& value,
                       std::uint8_t& digits) {
  digits = 0;
  SkipSpaces(text, pos);
  const Cursor first = pos;
  Cursor at = first;
  unsigned number = 0;  // checked below 1000 before each digit: [0, 9999]
  while (!AtEnd(text, at) && IsDigit(text[at]) && number < 1000) {
    number = number * 10 + static_cast<unsigned>(text[at] - '0');
    ++at;
  }
  if (at == first) return false;
  pos = at;
  value = static_cast<std::uint16_t>(number);
  digits = static_cast<std::uint8_t>(at - first);  // the count wraps past 255 digits
  return true;
}

inline bool MatchChar(const std::string& text, Cursor& pos, char c) {
  SkipSpaces(text, pos);
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}
