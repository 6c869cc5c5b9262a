/*
 * Reads and sets window positions in the model's own screen types.
 */
#include "ui/win32/window_place.h"

ScreenRect ScreenRectOf(const RECT& rect) {
  return {static_cast<int>(rect.left), static_cast<int>(rect.top), static_cast<int>(rect.right),
          static_cast<int>(rect.bottom)};
}

ScreenRect WindowRectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return ScreenRectOf(rect);
}

void MoveWindowTo(HWND window, ScreenPoint at) {
  // SWP_NOSIZE makes the zero width and height ignored, SWP_NOZORDER the nullptr.
  SetWindowPos(window, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
