/*
 * Ties each window handle to its C++ object. CreateHandle passes the object to the system,
 * WindowProc stores it in the window's user data at WM_NCCREATE, and later messages find it there
 * and go to HandleMessage. WM_NCDESTROY cuts the tie on both sides.
 */
#include "ui/win32/window.h"

#include "base/exception.h"

// Derived parts are already gone here, so messages sent by DestroyWindow reach TWindow's own
// HandleMessage.
TWindow::~TWindow() {
  if (handle_ != nullptr) DestroyWindow(handle_);
}

TWindow* TWindow::FromHandle(HWND window) {
  // User data is read as a TWindow only when the procedure matches, since other windows may keep
  // anything there.
  if (window == nullptr ||
      reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)) != &WindowProc) {
    return nullptr;
  }
  return reinterpret_cast<TWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

bool TWindow::PreviewKey(const MSG&) { return false; }

void TWindow::CreateHandle(const CreateParams& params) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  // A class already registered is reused with its first icon; params.icon then has no effect.
  if (!GetClassInfoExW(instance, params.className, &existing)) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &WindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = params.icon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = params.className;
    if (RegisterClassExW(&windowClass) == 0) throw Exception("Cannot register window class");
  }
  const HWND created =
      CreateWindowExW(params.exStyle, params.className, params.caption, params.style,
                      params.bounds.x, params.bounds.y, params.bounds.width, params.bounds.height,
                      params.owner, nullptr, instance, this);
  // WindowProc sets handle_, so it stays null if className belongs to a class with another
  // procedure.
  if (created == nullptr || handle_ == nullptr) throw Exception("Cannot create window");
}

LRESULT TWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(handle_, message, wParam, lParam);
}

LRESULT TWindow::EraseBackground(HDC dc, HBRUSH brush) const {
  RECT client;
  GetClientRect(handle_, &client);
  FillRect(dc, &client, brush);
  // Nonzero tells the system that the background is erased.
  return 1;
}

LRESULT CALLBACK TWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<TWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<TWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Some messages, such as WM_GETMINMAXINFO, can arrive before WM_NCCREATE has stored the object.
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    // Clearing handle_ keeps the destructor from destroying the window again.
    self->handle_ = nullptr;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  try {
    return self->HandleMessage(message, wParam, lParam);
  } catch (...) {
    self->report_.ReportException();
    return 0;
  }
}
