// What Ctrl+C in a message dialog puts on the clipboard.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Seven CR LF-ended lines: a divider of 27 "-", the caption, a divider, the
// message, a divider, each button's caption followed by three spaces with
// every "&" removed, a divider.
std::wstring MessageCopyText(std::wstring_view caption, std::wstring_view message,
                             const std::vector<std::wstring>& buttonCaptions);
