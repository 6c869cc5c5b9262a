#pragma once
// What the screen shows, compared pixel for pixel with what the system draws.

#include <windows.h>

namespace e2e {

// Whether the system's standard icon `icon` (IDI_ASTERISK, IDI_HAND, ...) is
// drawn at its 32 x 32 size somewhere in `window`'s client area, on the
// area's background. The window must be in front and painted.
bool ShowsStandardIcon(HWND window, LPCWSTR icon);

}  // namespace e2e
