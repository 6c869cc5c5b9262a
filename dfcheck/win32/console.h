// dfcheck's text on the console or into a redirection.
#pragma once

#include <string_view>

namespace dfcheck {

enum class Stream { Out, Err };

// UTF-8 text, lines ended by "\n". On a console through the wide API, so
// that it shows right under any code page; redirected, in the console's
// output code page, or UTF-8 when there is no console or utf8 is set.
void WriteToConsole(Stream stream, std::string_view text, bool utf8);

}  // namespace dfcheck
