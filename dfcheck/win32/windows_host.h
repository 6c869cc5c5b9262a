// The system's own Host, for the Windows build.
#pragma once

#include "dfcheck/core/host.h"

namespace dfcheck {

// Each job's Windows side, made once for the process.
Host SystemHost();

}  // namespace dfcheck
