/*
 * Reads a locale item as text, as one byte or as a number, and puts the caller's fallback in place
 * of a failure. For a number, LocaleNumber passes the item's text through IntOrDefault to
 * TryReadInt32, which strips spaces and picks the base, and ReadDigits checks each digit and the
 * range. An unanswered item becomes an empty text on the way, which is no number, so it too ends
 * in the fallback.
 */
#include "settings/locale_items.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kCharBufferSize = 2;  // one byte and the NUL

// Letters are accepted whatever the base; ReadDigits turns away a digit that is too large for its
// base.
std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// digits as a number in base 10 or 16, negated if asked; nullopt when a byte
// is no such digit or the value leaves [-2^31, 2^31 - 1].
std::optional<std::int32_t> ReadDigits(std::string_view digits, int base, bool negative) {
  if (digits.empty()) return std::nullopt;
  // The lowest 32-bit number is widened before it is negated, because 2^31 does not fit in 32
  // bits.
  const std::int64_t limit = negative ? -std::int64_t{std::numeric_limits<std::int32_t>::min()}
                                      : std::int64_t{std::numeric_limits<std::int32_t>::max()};
  std::int64_t value = 0;  // [0, 2^31]
  for (char c : digits) {
    const std::optional<int> digit = HexDigit(c);
    if (!digit || *digit >= base) return std::nullopt;
    value = value * base + *digit;
    // Testing after every digit keeps value at 2^31 or less, so the next multiplication cannot
    // overflow 64 bits, however long the text is.
    if (value > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

std::string LocaleText(platform::Platform& system, platform::LocaleId locale, std::uint32_t item,
                       std::string_view fallback) {
  char buffer[kLocaleTextBufferSize];
  const int count = system.GetLocaleInfoA(locale, item, buffer, kLocaleTextBufferSize);
  // A count of 1 is an item held empty: it passes this test and gives a text of length 0, not the
  // fallback.
  if (count <= 0) return std::string(fallback);
  // count includes the NUL; never trust it beyond the buffer.
  return std::string(buffer, static_cast<std::size_t>(std::min(count, kLocaleTextBufferSize) - 1));
}

char LocaleChar(platform::Platform& system, platform::LocaleId locale, std::uint32_t item,
                char fallback) {
  char buffer[kCharBufferSize];
  const int count = system.GetLocaleInfoA(locale, item, buffer, kCharBufferSize);
  return count > 0 ? buffer[0] : fallback;
}

std::optional<std::int32_t> TryReadInt32(std::string_view text) {
  // In a text of spaces alone the search finds nothing and returns npos. The minimum cuts that to
  // the text's size, since removing more than the text holds is undefined.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  // Hex digits are read without a sign and limited like positive decimals: "0x7FFFFFFF" is read,
  // "0xFFFFFFFF" is not. "-0x1F" goes to the decimal reading and fails at the x.
  if (text.starts_with("0x") || text.starts_with("0X"))
    return ReadDigits(text.substr(2), 16, false);
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
    return ReadDigits(text.substr(1), 16, false);
  if (text.starts_with('-') || text.starts_with('+'))
    return ReadDigits(text.substr(1), 10, text.front() == '-');
  return ReadDigits(text, 10, false);
}

std::int32_t IntOrDefault(std::string_view text, std::int32_t fallback) {
  return TryReadInt32(text).value_or(fallback);
}

std::int32_t LocaleNumber(platform::Platform& system, platform::LocaleId locale, std::uint32_t item,
                          std::int32_t fallback) {
  return IntOrDefault(LocaleText(system, locale, item, ""), fallback);
}
