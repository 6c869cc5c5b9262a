#pragma once
// The program under test as one running process, and its windows.

#include <windows.h>

#include <optional>
#include <string>

#include "window_thread_watch.h"

namespace e2e {

// The path of an executable that the harness names in environment variable `name`.
std::wstring PathFromEnvironment(const wchar_t* name);

class Program {
 public:
  // Starts `exe` as a shortcut would, with `show` as the process's start-up
  // show state and `arguments` after its name on the command line.
  explicit Program(const std::wstring& exe, std::optional<WORD> show = std::nullopt,
                   const std::wstring& arguments = L"");
  // A program still running at the end of a test is terminated, so no test leaves it behind.
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  HANDLE Process() const { return process_; }
  DWORD Id() const { return id_; }
  // The process's first thread, where its windows live.
  DWORD WindowThreadId() const { return thread_id_; }

  // The process's top-level window with exactly this caption that the user
  // sees (visible, of some size), or null. `shown_only` false also finds
  // hidden windows and windows of no size, as the one that carries the
  // application's taskbar button.
  HWND FindWindow(const std::wstring& caption, bool shown_only = true) const;
  // Waits for a window that the user sees; null when it does not come.
  HWND WaitForWindow(const std::wstring& caption) const;
  // Waits until the user sees no window with that caption.
  bool WaitUntilGone(const std::wstring& caption) const;

  // The exit code once the process has ended, or nothing if it still runs
  // after the wait. Once it has answered, the test's waits no longer depend
  // on the process.
  std::optional<DWORD> WaitForExit();

 private:
  explicit Program(const PROCESS_INFORMATION& started);

  HANDLE process_;
  DWORD id_;
  DWORD thread_id_;
  // Ends every wait of the test at once, naming the program, when its window thread dies.
  WindowThreadWatch watch_;
};

// Helpers on any window.
std::wstring WindowText(HWND window);
std::wstring WindowClass(HWND window);
// The first child, at any depth, with this text, or null.
HWND FindChild(HWND parent, const std::wstring& text);
// A window's rectangle in its parent's client coordinates (a top-level window: the screen's).
RECT RectInParent(HWND window);
// A window's client area in screen coordinates.
RECT ClientRectOnScreen(HWND window);

}  // namespace e2e
