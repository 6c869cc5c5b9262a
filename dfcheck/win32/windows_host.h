// The system's own Host, for the Windows build.
#pragma once

#include "dfcheck/core/host.h"

namespace dfcheck {

// Each window that does not answer the settings broadcast holds it up this
// long; the whole broadcast is given no longer than the bound. A hung thread
// counts more than once: under Wine each thread with a window has a hidden
// IME window beside it.
inline constexpr unsigned kWindowTimeoutMs = 1000;
inline constexpr unsigned kAnnounceBoundMs = 5000;
// How long a fix or an undo waits for another one of the same account to end.
inline constexpr unsigned kLockBoundMs = 10000;

Host& SystemHost();

}  // namespace dfcheck
