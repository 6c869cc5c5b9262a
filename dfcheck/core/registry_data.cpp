/*
 * Converts text between UTF-8 and the UTF-16LE bytes of a stored value. Both directions go through
 * the same two helpers, which put the low byte first, and the plain-text test is a round trip
 * through both, so a change to either conversion also changes what counts as plain.
 */
#include "dfcheck/core/registry_data.h"

#include <cstdint>

#include "dfcheck/core/utf8.h"

namespace dfcheck {
namespace {

void AppendUnit(std::string& bytes, char16_t unit) {
  bytes += static_cast<char>(unit & 0xFF);
  bytes += static_cast<char>(unit >> 8);
}

char16_t UnitAt(const std::string& bytes, std::size_t index) {
  return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * index]) |
                               static_cast<unsigned char>(bytes[2 * index + 1]) << 8);
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

RegistryData DataOfText(std::string_view utf8) {
  RegistryData data;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, pos);
    if (c < 0x10000) {
      AppendUnit(data.bytes, static_cast<char16_t>(c));
      continue;
    }
    // A code point above U+FFFF takes two units: for U+1F600 the rest is 0xF600, which gives
    // 0xD83D and 0xDE00.
    AppendUnit(data.bytes, static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
    AppendUnit(data.bytes, static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
  }
  AppendUnit(data.bytes, 0);
  return data;
}

std::string TextOfData(const RegistryData& data) {
  const std::size_t units = data.bytes.size() / 2;  // an odd last byte is no unit
  std::string text;
  for (std::size_t i = 0; i < units; ++i) {
    const char16_t unit = UnitAt(data.bytes, i);
    if (unit == 0) break;
    if (IsHighSurrogate(unit) && i + 1 < units && IsLowSurrogate(UnitAt(data.bytes, i + 1))) {
      const char16_t low = UnitAt(data.bytes, ++i);
      AppendUtf8(text, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{low} - 0xDC00));
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      AppendUtf8(text, kReplacementCharacter);
    } else {
      AppendUtf8(text, unit);
    }
  }
  return text;
}

// Data without a NUL, with more after it, with an odd last byte or with an unpaired surrogate does
// not survive the round trip; empty data fails too, since an empty text still writes its NUL.
bool IsPlainText(const RegistryData& data) { return DataOfText(TextOfData(data)) == data; }

std::optional<std::string> ShownValue(const StoredValue& value) {
  if (!value) return std::nullopt;
  return TextOfData(*value);
}

}  // namespace dfcheck
