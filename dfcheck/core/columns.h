// Lines for a console 80 columns wide, where a Chinese character takes two.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dfcheck {

inline constexpr std::size_t kConsoleColumns = 80;

// The columns that the code point takes on a console: two for the wide
// characters of East Asian scripts and their full-width punctuation (and
// the arrows and ellipsis, which a code page 950 console draws wide), else one.
std::size_t ColumnsOf(char32_t codePoint);
// The columns of a line of UTF-8 text.
std::size_t ColumnsOf(std::string_view text);

// The line, broken where it would pass the last column into lines that
// continue two columns in. It breaks at a space, or between two Chinese
// characters, never inside a quoted value, a word or a name, never before
// closing punctuation nor after opening punctuation. What is wider than a
// line alone stays whole.
//   Wrapped(std::string(50, 'a') + " " + std::string(40, 'b'))
//     == std::string(50, 'a') + "\n  " + std::string(40, 'b')
std::string Wrapped(std::string_view line, std::size_t columns = kConsoleColumns);

// Text for a console, lines ended by "\n": each line wrapped, but where
// keepLast holds, the last, which scripts and management consoles read
// whole (the check's last line, or a line of JSON). A line's own leading
// spaces stay, and its continuation lines go two columns further in.
std::string ForConsole(std::string_view text, bool keepLast);

}  // namespace dfcheck
