/*
 * Cuts case text into lines and each line into a key and a value, and decodes escapes, hex bytes
 * and byte ranges. ForEachCaseLine passes values on still escaped, so the callback decides when to
 * call Unescape, and the views it gets point into the caller's text.
 */
#include "tests/crosscheck/case_lines.h"

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void ForEachCaseLine(std::string_view lines,
                     const std::function<void(std::string_view, std::string_view)>& each) {
  while (!lines.empty()) {
    const std::size_t newline = lines.find('\n');
    const std::string_view line = lines.substr(0, newline);
    // Without the npos test the last line would repeat for ever, since npos + 1 wraps to 0.
    lines = newline == std::string_view::npos ? std::string_view() : lines.substr(newline + 1);
    std::string_view value;
    const std::string_view key = FirstWord(line, value);
    each(key, value);
  }
}

std::string Unescape(std::string_view value) {
  std::string bytes;
  for (std::size_t i = 0; i < value.size(); ++i) {
    std::uint8_t byte = 0;
    // Both backslashes are consumed together; otherwise the second one in \\x41 would start an
    // escape and give \A, not \x41.
    if (value.substr(i, 2) == "\\\\") {
      bytes += '\\';
      i += 1;
    } else if (value.substr(i, 2) == "\\x" && ParseHexByte(value.substr(i + 2, 2), byte)) {
      bytes += static_cast<char>(byte);
      i += 3;
    } else {
      // A backslash that starts neither escape stays as it is, so \xZZ comes out unchanged.
      bytes += value[i];
    }
  }
  return bytes;
}

bool ParseHexByte(std::string_view text, std::uint8_t& byte) {
  if (text.size() != 2 || HexDigit(text[0]) < 0 || HexDigit(text[1]) < 0) return false;
  byte = static_cast<std::uint8_t>(HexDigit(text[0]) * 16 + HexDigit(text[1]));
  return true;
}

bool ParseByteRange(std::string_view text, std::uint8_t& first, std::uint8_t& last) {
  // Parsed into locals, so 81-ZZ fails with first and last untouched. The order is not checked:
  // FE-81 succeeds.
  std::uint8_t low = 0;
  std::uint8_t high = 0;
  const bool single = text.size() == 2 && ParseHexByte(text, low) && ParseHexByte(text, high);
  const bool range = text.size() == 5 && text[2] == '-' && ParseHexByte(text.substr(0, 2), low) &&
                     ParseHexByte(text.substr(3), high);
  if (!single && !range) return false;
  first = low;
  last = high;
  return true;
}

std::string_view FirstWord(std::string_view text, std::string_view& rest) {
  const std::size_t space = text.find(' ');
  rest = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
  return text.substr(0, space);
}
