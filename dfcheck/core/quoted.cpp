#include "dfcheck/core/quoted.h"

#include "dfcheck/core/utf8.h"

namespace dfcheck {
namespace {

// Direction marks and other characters that show nothing but change how
// the text around them is laid out.
bool IsInvisibleFormat(char32_t c) {
  return c == 0x061C || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

// Control characters and invisible format characters.
bool IsHidden(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || IsInvisibleFormat(c); }

}  // namespace

std::string Quoted(std::string_view utf8, std::size_t limit) {
  return EscapedText(utf8, IsHidden, limit);
}

}  // namespace dfcheck
