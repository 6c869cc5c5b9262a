// Plain text onto the clipboard.
#pragma once

#include <string_view>

// Replaces the clipboard's content with text, as CF_UNICODETEXT and as
// CF_TEXT in the system's ANSI code page. Throws Exception "Cannot open
// clipboard" while another program holds it, having written nothing.
void PutTextOnClipboard(std::wstring_view text);
