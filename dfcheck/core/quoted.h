// Values from outside, quoted for a line of text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dfcheck {

// A value in double quotes, with quotes, backslashes, control characters and
// invisible direction marks written as escapes (\" \\ \u200F), so that a
// value from outside can neither end a line nor reorder the text around it.
// Beyond its first `limit` characters the value is cut, and "..." after the
// closing quote tells so.
//   Quoted("d\u200F/M") == R"("d\u200f/M")", Quoted("--fixed", 5) == R"("--fix"...)"
std::string Quoted(std::string_view utf8, std::size_t limit = std::string_view::npos);

}  // namespace dfcheck
