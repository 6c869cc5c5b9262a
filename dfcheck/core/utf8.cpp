/*
 * Decodes UTF-8 one code point at a time, encodes code points back, and builds quoted, escaped
 * text from the two. EscapedText walks its input with NextCodePoint, which moves the shared
 * position on by at least one byte per call, so the walk ends on malformed input too. What the
 * caller's predicate does not pick goes out again through AppendUtf8, and a malformed byte has
 * become U+FFFD by then.
 */
#include "dfcheck/core/utf8.h"

#include "base/ascii.h"
#include "base/hex.h"

namespace dfcheck {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  // Read without a bounds check: the caller must keep pos below text.size().
  const auto lead = static_cast<unsigned char>(text[pos]);
  std::size_t length;
  char32_t codePoint;
  char32_t smallest;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, codePoint = lead & 0x1Fu, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, codePoint = lead & 0x0Fu, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, codePoint = lead & 0x07u, smallest = 0x10000;
  } else {
    // A continuation byte with no lead, C0 or C1, which could only begin overlong forms, or F5 and
    // up, which lie beyond U+10FFFF.
    ++pos;
    return kReplacementCharacter;
  }
  if (text.size() - pos < length) {
    ++pos;
    return kReplacementCharacter;
  }
  // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC. On a
  // bad byte only the lead is skipped, so that byte is read next as a possible lead.
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if (!IsContinuation(byte)) {
      ++pos;
      return kReplacementCharacter;
    }
    codePoint = (codePoint << 6) | (byte & 0x3Fu);
  }
  // The lead byte alone cannot rule these out: E0 80 80 gives 0, below 0x800; ED A0 80 gives the
  // surrogate 0xD800; F4 90 80 80 gives 0x110000.
  if (codePoint < smallest || codePoint > 0x10FFFF ||
      (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
    ++pos;
    return kReplacementCharacter;
  }
  pos += length;
  return codePoint;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  if (codePoint < 0x80) {
    text += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    text += static_cast<char>(0xC0 | (codePoint >> 6));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    text += static_cast<char>(0xE0 | (codePoint >> 12));
    text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (codePoint >> 18));
    text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

namespace {

// In lower-case digits, as JSON writers commonly give them.
void AppendUnicodeEscape(std::string& text, unsigned unit) {
  text += "\\u";
  for (const char digit : Hex(unit, 4)) text += FoldCase(digit);
}

}  // namespace

std::string EscapedText(std::string_view text, bool (*escape)(char32_t codePoint),
                        std::size_t limit) {
  std::string escaped = "\"";
  std::size_t pos = 0;
  for (std::size_t count = 0; pos < text.size(); ++count) {
    // Tested only while text is left, so text of exactly limit code points gets no dots.
    if (count == limit) return escaped + "\"...";
    const char32_t c = NextCodePoint(text, pos);
    if (c == '"' || c == '\\') {
      escaped += '\\';
      escaped += static_cast<char>(c);
    } else if (!escape(c)) {
      AppendUtf8(escaped, c);
    } else if (c < 0x10000) {
      AppendUnicodeEscape(escaped, static_cast<unsigned>(c));
    } else {  // a surrogate pair
      const char32_t offset = c - 0x10000;
      AppendUnicodeEscape(escaped, 0xD800 + static_cast<unsigned>(offset >> 10));
      AppendUnicodeEscape(escaped, 0xDC00 + static_cast<unsigned>(offset & 0x3FF));
    }
  }
  return escaped + '"';
}

}  // namespace dfcheck
