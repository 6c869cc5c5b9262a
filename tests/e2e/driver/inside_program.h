#pragma once
// Runs the test library's procedures inside the program under test: the
// library is loaded there with a remote thread on LoadLibraryW, then each call
// is a remote thread on the procedure. The program itself has no back door.

#include <optional>
#include <string>

#include "program.h"

namespace e2e {

// Runs the test library's thread procedure `procedure` in the program on a
// copy of `argument`, loading the library first; the thread's exit code, or
// nothing when the call could not be made.
std::optional<unsigned long> CallInside(const Program& program, const char* procedure,
                                        const std::wstring& argument = {});

// Where the test library's exported variable `name` lies in the program, once
// an earlier call has loaded the library there; null when it cannot be found.
const void* AddressInside(const Program& program, const char* name);

}  // namespace e2e
