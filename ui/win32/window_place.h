// Where a window is on the screen, and moving it there.
#pragma once

#include <windows.h>

#include "ui/model/screen_area.h"

ScreenRect ScreenRectOf(const RECT& rect);

// The window's outer rectangle, frame and title bar included.
ScreenRect WindowRectOf(HWND window);

// Moves the window's top-left corner to at, keeping its size, its place in
// the z-order and the activation.
void MoveWindowTo(HWND window, ScreenPoint at);
