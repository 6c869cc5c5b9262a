// The settings broadcast to every top-level window, within a bound.
#pragma once

#include <windows.h>

#include "dfcheck/core/host.h"

namespace dfcheck {

// Each window that does not answer the settings broadcast holds it up this
// long; the whole broadcast is given no longer than the bound. A hung thread
// counts more than once: under Wine each thread with a window has a hidden
// IME window beside it.
inline constexpr unsigned kWindowTimeoutMs = 1000;
inline constexpr unsigned kAnnounceBoundMs = 5000;

class WindowsBroadcast final : public ChangeBroadcast {
 public:
  bool AnnounceChange() override;
};

}  // namespace dfcheck
