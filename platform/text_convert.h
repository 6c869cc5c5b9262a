// The programs' only conversions between byte texts and UTF-16, for Windows
// alone. Texts are shown through the wide API, so the program's own code
// page 950 texts read the same on every system, whatever its ANSI code page.
#pragma once

#include <string>
#include <string_view>

// Code page 950 (Traditional Chinese) bytes, as the program holds its
// messages and title, to UTF-16.
std::wstring WideFromCp950(std::string_view text);
// UTF-8 bytes, as the form description and dfcheck's texts are written, to
// UTF-16, and back.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);
// UTF-16 to the system's ANSI code page, for the clipboard's plain text.
std::string AnsiFromWide(std::wstring_view text);
// Bytes in any code page, UTF-8 (65001) included, to UTF-16 and back. A
// character that the code page lacks becomes its default character.
std::wstring WideFromCodePage(unsigned codePage, std::string_view text);
std::string CodePageFromWide(unsigned codePage, std::wstring_view text);
