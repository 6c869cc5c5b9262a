#pragma once
// The program's own calls into a system DLL, redirected through its import table.

#include <windows.h>

// Points the program's import of `function` from `dll` at `replacement`,
// having first stored in `original` what it pointed at, so that a call that
// comes in at once can already go on; false when the program imports no such function.
bool ReplaceImport(const char* dll, const char* function, void* replacement, void** original);
