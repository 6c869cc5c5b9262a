// A system error code as the system words it, for dfcheck's texts.
#pragma once

#include <windows.h>

#include "dfcheck/core/host.h"

namespace dfcheck {

// "Access is denied (error 5)"; "Unknown error (error N)" where the system
// has no text.
Failure SystemErrorText(DWORD code);

}  // namespace dfcheck
