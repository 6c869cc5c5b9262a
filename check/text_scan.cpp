/*
 * Moves a cursor through text that may hold double-byte characters, and searches for byte strings
 * in it. The locale facts in the records say which bytes are lead bytes; character lengths and
 * case-blind comparison are left to system.
 */
#include "check/text_scan.h"

#include <algorithm>

bool MatchText(platform::Platform& system, const std::string& text, Cursor& pos,
               std::string_view word) {
  if (word.empty()) return false;
  SkipSpaces(text, pos);
  const std::string_view ahead = std::string_view(text).substr(pos, word.size());
  if (!SameTextNoCase(system, word, ahead)) return false;
  pos += word.size();
  return true;
}

void SkipToDigit(platform::Platform& system, const TRegionalRecords& records,
                 const std::string& text, Cursor& pos) {
  while (!AtEnd(text, pos) && !IsDigit(text[pos])) {
    // A double-byte character is passed whole, so that its second byte is not taken for a digit.
    if (IsLeadByte(records.LeadByteSet, text[pos]))
      pos = NextCharPos(system, records, text, pos);
    else
      ++pos;
  }
}

Cursor NextCharPos(platform::Platform& system, const TRegionalRecords& records,
                   const std::string& text, Cursor pos) {
  if (records.SystemLocale.DbcsEnabled && IsLeadByte(records.LeadByteSet, text[pos])) {
    // The system answers 0 at a NUL byte: never stand still on one.
    return pos + std::max<std::size_t>(1, system.CharLength(text, pos));
  }
  return pos + 1;
}

std::optional<std::size_t> FindAtCharBoundary(const TRegionalRecords& records,
                                              std::string_view haystack, std::string_view needle) {
  // find() would report an empty needle at 0, and an empty era name would then match the first
  // era.
  if (haystack.empty() || needle.empty()) return std::nullopt;
  for (std::size_t p = haystack.find(needle); p != std::string_view::npos;
       p = haystack.find(needle, p + 1)) {
    if (!records.SystemLocale.DbcsEnabled) return p;
    // An odd run of lead bytes just before p makes p the second byte of a character.
    std::size_t leadBytesBefore = 0;
    // Two lead bytes before p form a character of their own, so p starts a new one; with one or
    // three, p is a second byte and the search goes on.
    while (leadBytesBefore < p &&
           IsLeadByte(records.LeadByteSet, haystack[p - leadBytesBefore - 1]))
      ++leadBytesBefore;
    if (leadBytesBefore % 2 == 0) return p;
  }
  return std::nullopt;
}

bool SameTextNoCase(platform::Platform& system, std::string_view a, std::string_view b) {
  return system.SameTextIgnoringCase(a, b);
}
