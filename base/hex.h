// Numbers as hex digits, without printf, which would pull some 10 KB of the
// runtime into a program.
#pragma once

#include <cstdint>
#include <string>

// value in upper-case hex digits, at least digits of them:
//   Hex(0x409, 4) == "0409", Hex(0x1F, 1) == "1F", Hex(0, 0) == ""
inline std::string Hex(std::uint64_t value, int digits) {
  std::string text;
  for (; value != 0 || digits > 0; value >>= 4, --digits)
    text.insert(text.begin(), "0123456789ABCDEF"[value & 0xF]);
  return text;
}
