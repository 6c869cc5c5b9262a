#pragma once
// The user's regional settings and screen density, changed as a user would change them.

#include <windows.h>

#include <string>

#include "program.h"

namespace e2e {

// The zh-TW defaults that every test starts from.
inline constexpr wchar_t kDefaultShortDate[] = L"yyyy/M/d";

// Writes the short date pattern (and its separator) to the user's registry,
// for programs started afterwards.
void WriteUserShortDate(const std::wstring& pattern);

// Changes the short date pattern under the running program and broadcasts the
// change: the change is made inside the program's process, then WM_SETTINGCHANGE "intl" goes to
// every top-level window, as the regional settings panel sends it. Returns once every window has
// handled the broadcast.
bool ChangeShortDateUnder(const Program& program, const std::wstring& pattern);

// Sets the screen density that programs started afterwards see; 96 is the
// default, which removes the value.
void WriteLogPixels(DWORD dots_per_inch);

}  // namespace e2e
