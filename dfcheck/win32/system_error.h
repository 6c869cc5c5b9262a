// A system error code as the system words it, for dfcheck's texts.
#pragma once

#include <windows.h>

#include "dfcheck/core/host.h"

namespace dfcheck {

// "Access is denied (error 5)", in the words of the user's language;
// "Unknown error (error N)" where the system has none.
SystemError SystemErrorText(DWORD code);

}  // namespace dfcheck
