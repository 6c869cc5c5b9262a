/*
 * Creates a child control and gives it its font, so a caller gets either a finished window or an
 * exception.
 */
#include "ui/win32/child_window.h"

#include "base/exception.h"

HWND CreateChildWindow(const wchar_t* className, const wchar_t* text, DWORD style, const Box& box,
                       HWND parent, HFONT font) {
  HWND child =
      CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, box.x, box.y, box.width,
                      box.height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (child == nullptr) throw Exception("Cannot create window");
  // The control does not own font; it must outlive the child.
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}
