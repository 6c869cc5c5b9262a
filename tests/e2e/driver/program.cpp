#include "program.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "waiting.h"

namespace e2e {
namespace {

// The style alone is not enough: a window can be marked visible and still have no size, so an
// empty rectangle counts as not shown.
bool IsShown(HWND window) {
  RECT rect{};
  return IsWindowVisible(window) && GetWindowRect(window, &rect) && !IsRectEmpty(&rect);
}

PROCESS_INFORMATION StartProcess(const std::wstring& exe, std::optional<WORD> show,
                                 const std::wstring& arguments) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (show) {
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = *show;
  }
  std::wstring command_line = L"\"" + exe + L"\"";
  if (!arguments.empty()) command_line += L" " + arguments;
  PROCESS_INFORMATION info{};
  // Wine answers ERROR_INTERNAL_ERROR when the new process dies in Wine's own
  // start-up, before any code of the program runs (seen about once in 7000
  // starts on a loaded machine, with glibc's "malloc assertion failure in
  // sysmalloc" on stderr); such a start is made again, a few times at most.
  for (int attempt = 1;; ++attempt) {
    if (CreateProcessW(exe.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       nullptr, &startup, &info)) {
      return info;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_INTERNAL_ERROR || attempt == 3) {
      throw std::runtime_error("cannot start the program, error " + std::to_string(error));
    }
    std::fprintf(stderr, "Wine failed to start the program (error %lu); starting it again\n",
                 error);
  }
}

}  // namespace

std::wstring PathFromEnvironment(const wchar_t* name) {
  std::vector<wchar_t> value(MAX_PATH * 4);
  const DWORD length =
      GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
  // The call gives 0 for a variable that is unset or empty, and the needed size when the buffer is
  // too small. Both end in an empty string.
  if (length == 0 || length >= value.size()) return {};
  return std::wstring(value.data(), length);
}

Program::Program(const std::wstring& exe, std::optional<WORD> show, const std::wstring& arguments)
    : Program(StartProcess(exe, show, arguments)) {}

Program::Program(const PROCESS_INFORMATION& started)
    : process_(started.hProcess),
      id_(started.dwProcessId),
      thread_id_(started.dwThreadId),
      watch_(WindowThreadWatch::Of(started.hThread)) {
  CloseHandle(started.hThread);
  // Until the program waits for input, its windows may not all exist yet.
  WaitForInputIdle(process_, static_cast<DWORD>(kPatience.count()));
}

Program::~Program() {
  if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_, 99);
    // TerminateProcess only begins the end of the process, so this waits until it is really gone.
    WaitForSingleObject(process_, static_cast<DWORD>(kPatience.count()));
  }
  CloseHandle(process_);
}

HWND Program::FindWindow(const std::wstring& caption, bool shown_only) const {
  struct Search {
    DWORD id;
    const std::wstring& caption;
    bool shown_only;
    HWND found;
  } search{id_, caption, shown_only, nullptr};
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(param);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        // The id is compared first, so captions are read only for windows of this process.
        // Returning TRUE goes on to the next window, FALSE stops at the first match.
        if (owner != s.id || (s.shown_only && !IsShown(window)) ||
            WindowText(window) != s.caption) {
          return TRUE;
        }
        s.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND Program::WaitForWindow(const std::wstring& caption) const {
  HWND found = nullptr;
  WaitUntil([&] { return (found = FindWindow(caption)) != nullptr; });
  return found;
}

bool Program::WaitUntilGone(const std::wstring& caption) const {
  // Also true at once when no such window was ever there.
  return WaitUntil([&] { return FindWindow(caption) == nullptr; });
}

std::optional<DWORD> Program::WaitForExit() {
  if (!WaitUntil([&] { return WaitForSingleObject(process_, 0) == WAIT_OBJECT_0; })) return {};
  watch_.EndSeen();
  DWORD code = 0;
  GetExitCodeProcess(process_, &code);
  return code;
}

std::wstring WindowText(HWND window) {
  // One place more than the length, for the null that GetWindowTextW writes; the resize then drops
  // it. For "OK" the buffer has 3 places and the result 2.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring WindowClass(HWND window) {
  wchar_t name[256] = {};
  return std::wstring(name, static_cast<size_t>(GetClassNameW(window, name, 256)));
}

HWND FindChild(HWND parent, const std::wstring& text) {
  struct Search {
    const std::wstring& text;
    HWND found;
  } search{text, nullptr};
  EnumChildWindows(
      parent,
      [](HWND window, LPARAM param) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(param);
        if (WindowText(window) != s.text) return TRUE;
        s.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

RECT RectInParent(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  // GA_PARENT gives the true parent. GetParent would give the owner of an owned top-level window,
  // and the rectangle would be mapped to the wrong origin.
  if (HWND parent = GetAncestor(window, GA_PARENT); parent && parent != GetDesktopWindow()) {
    // The rectangle is mapped as two points, its top left and bottom right corners.
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
  }
  return rect;
}

RECT ClientRectOnScreen(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
  return client;
}

}  // namespace e2e
