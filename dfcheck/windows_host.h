// The system's own Host, for the Windows build.
#pragma once

#include "dfcheck/host.h"

namespace dfcheck {

Host& SystemHost();

}  // namespace dfcheck
