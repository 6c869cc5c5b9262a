// The rest of the thread's windows, out of the user's reach while a modal
// window is open.
#pragma once

#include <windows.h>

#include <vector>

// The thread's other enabled, visible top-level windows, disabled for the
// object's lifetime.
class DisabledWindows {
 public:
  explicit DisabledWindows(HWND keep) : keep_(keep) {
    EnumThreadWindows(GetCurrentThreadId(), &Disable, reinterpret_cast<LPARAM>(this));
  }
  ~DisabledWindows() {
    for (HWND window : disabled_) {
      if (IsWindow(window)) EnableWindow(window, TRUE);
    }
  }
  DisabledWindows(const DisabledWindows&) = delete;
  DisabledWindows& operator=(const DisabledWindows&) = delete;

 private:
  static BOOL CALLBACK Disable(HWND window, LPARAM self) {
    auto* windows = reinterpret_cast<DisabledWindows*>(self);
    if (window != windows->keep_ && IsWindowVisible(window) && IsWindowEnabled(window)) {
      EnableWindow(window, FALSE);
      windows->disabled_.push_back(window);
    }
    return TRUE;
  }

  HWND keep_;
  std::vector<HWND> disabled_;
};
