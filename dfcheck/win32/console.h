// dfcheck's text on the console or into a redirection.
#pragma once

#include <string_view>

#include "dfcheck/core/pause.h"

namespace dfcheck {

enum class Stream { Out, Err };

// UTF-8 text, lines ended by "\n". On a console through the wide API, so
// that it shows right under any code page; redirected, in the console's
// output code page, or UTF-8 when there is no console or utf8 is set.
void WriteToConsole(Stream stream, std::string_view text, bool utf8);

// The console that dfcheck runs on, as it finds it. Asked of the console's
// host: under Wine the first question waits until the host has started.
ConsoleFacts TheConsole();
// Whether the console's window shows: user32's to tell, so asked last.
bool ConsoleWindowVisible();
// Until the user presses Enter on the console, or its input ends.
void WaitForEnter();

}  // namespace dfcheck
