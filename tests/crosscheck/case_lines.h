// The line format of the fuzz and cross-check cases: lines of "key value",
// the value everything after the first space (trailing spaces included), in
// which \xHH stands for any byte and \\ for a backslash.
#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

// Calls each(key, value) for every line, the value still escaped.
void ForEachCaseLine(std::string_view lines,
                     const std::function<void(std::string_view key, std::string_view value)>& each);

std::string Unescape(std::string_view value);

// Two hex digits; false leaves byte alone.
bool ParseHexByte(std::string_view text, std::uint8_t& byte);

// "A4" (first and last alike) or "81-FE"; false leaves both alone.
bool ParseByteRange(std::string_view text, std::uint8_t& first, std::uint8_t& last);

// The whole text as a decimal number (hex with base 16) in [low, high];
// false leaves value alone.
template <typename Int>
bool ParseNumber(std::string_view text, Int& value,
                 std::int64_t low = std::numeric_limits<Int>::min(),
                 std::int64_t high = std::numeric_limits<Int>::max(), int base = 10) {
  std::int64_t parsed = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, parsed, base);
  if (error != std::errc() || stop != end || parsed < low || parsed > high) return false;
  value = static_cast<Int>(parsed);
  return true;
}

// The first space-separated word of text, and the rest after that space.
std::string_view FirstWord(std::string_view text, std::string_view& rest);
