// Walking UTF-8 text by code point.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dfcheck {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point at pos, advancing pos past it. A byte that does not begin a
// well-formed sequence (overlong, surrogate, beyond U+10FFFF, cut short)
// gives U+FFFD and advances by one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

// Appends the code point in UTF-8.
void AppendUtf8(std::string& text, char32_t codePoint);

// The text between double quotes, with a backslash before each quote and
// backslash, and each code point for which escape holds written as \uxxxx
// (a pair of them beyond U+FFFF). A malformed byte counts as U+FFFD. Text
// beyond its first `limit` code points is left out, and "..." after the
// closing quote tells so.
//   EscapedText("a\"\n", IsControl) == R"("a\"\u000a")"
//   EscapedText("abcd", IsControl, 2) == R"("ab"...)"
std::string EscapedText(std::string_view text, bool (*escape)(char32_t codePoint),
                        std::size_t limit = std::string_view::npos);

}  // namespace dfcheck
