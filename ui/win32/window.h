// The base of every window the layer registers itself: the window procedure
// finds the object through the handle and hands each message to
// HandleMessage. No C++ exception crosses the window procedure: one that
// escapes a handler goes to the report the window was given.
#pragma once

#include <windows.h>

#include "ui/model/box.h"
#include "ui/win32/exception_report.h"

class TWindow {
 public:
  explicit TWindow(TExceptionReport& report) : report_(report) {}
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;
  virtual ~TWindow();

  HWND Handle() const { return handle_; }

  // The object behind one of the layer's windows; nullptr for any other.
  static TWindow* FromHandle(HWND window);

  // A key message for this window or one of its controls, offered before the
  // control with the focus gets it; true when the window took it.
  virtual bool PreviewKey(const MSG& message);

 protected:
  struct CreateParams {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
    Box bounds;  // the outer box
    HWND owner;
    const wchar_t* caption;
    HICON icon;  // the class's icon; nullptr for none
  };
  // Registers the class at its first use and creates the window; throws
  // Exception on failure.
  void CreateHandle(const CreateParams& params);

  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // WM_ERASEBKGND: fills the client area with brush.
  LRESULT EraseBackground(HDC dc, HBRUSH brush) const;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  TExceptionReport& report_;
  HWND handle_ = nullptr;
};
