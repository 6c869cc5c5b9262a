// Numbers as hex digits, without printf, which would pull some 10 KB of the
// runtime into a program.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

// value in upper-case hex digits, at least digits of them, in a string of
// Char:
//   Hex(0x409, 4) == "0409", Hex(0x1F, 1) == "1F", Hex(0, 0) == ""
template <typename Char = char>
std::basic_string<Char> Hex(std::uint64_t value, int digits) {
  int needed = 0;
  for (std::uint64_t rest = value; rest != 0; rest >>= 4) ++needed;
  std::basic_string<Char> text(static_cast<std::size_t>(std::max(needed, digits)), Char('0'));
  for (auto digit = text.rbegin(); value != 0; ++digit, value >>= 4)
    *digit = static_cast<Char>("0123456789ABCDEF"[value & 0xF]);
  return text;
}
