// The texts of the two error boxes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// An escaped exception's message as its box shows it: "." added unless the
// message is empty or ends in "." or a character that sorts before it.
std::wstring ReportedMessage(std::wstring message);

// The start-up failure's text:
// "Exception EResNotFound in module X.exe at 0000000000401A2B.\nResource TForm1 not found."
// with "." added where the message does not end in one. The address has as
// many digits as a pointer has: 16 in a 64-bit program, 8 in a 32-bit one.
std::wstring StartupErrorText(std::wstring_view className, std::wstring_view moduleName,
                              std::uintptr_t address, std::wstring_view message);
