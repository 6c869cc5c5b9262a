// Runs "dfcheck.exe --fix" with two top-level windows of its own present: one
// that listens for the settings broadcast, and one whose thread never takes
// a message again. Passes when the fix completes with exit code 0 and the
// listener heard "intl". A running window program under Wine never sees a
// format that another process wrote, so what is tested here is the
// broadcast's arrival, not its effect.
//
// fix_with_listeners.exe DFCHECK.exe
#include <windows.h>

#include <cstdio>
#include <string>

#include "tests/support/hung_window.h"

namespace {

// Long enough for any start under Wine; only a fault makes the test wait this long.
constexpr DWORD kPatienceMs = 60000;

bool heardIntl = false;

LRESULT CALLBACK Listen(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTINGCHANGE && lParam != 0 &&
      std::wstring(reinterpret_cast<const wchar_t*>(lParam)) == L"intl")
    heardIntl = true;
  return DefWindowProcW(window, message, wParam, lParam);
}

// Hidden, top-level: a broadcast reaches it, as it reaches no message-only window.
HWND MakeWindow(const wchar_t* className, WNDPROC procedure) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = className;
  RegisterClassW(&windowClass);
  return CreateWindowExW(0, className, className, WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                         nullptr, windowClass.hInstance, nullptr);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fix_with_listeners DFCHECK.exe\n");
    return 2;
  }
  const HWND listener = MakeWindow(L"dfcheck test: listens", Listen);
  if (listener == nullptr || !StartHungWindow()) {
    std::fprintf(stderr, "could not make the test windows (error %lu)\n", GetLastError());
    return 1;
  }

  std::wstring commandLine = L"\"" + std::wstring(argv[1]) + L"\" --fix";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::fprintf(stderr, "could not start dfcheck (error %lu)\n", GetLastError());
    return 1;
  }
  CloseHandle(process.hThread);
  // The listener's thread keeps taking messages while the fix runs.
  const ULONGLONG deadline = GetTickCount64() + kPatienceMs;
  bool ended = false;
  while (!ended && GetTickCount64() < deadline) {
    const DWORD woke = MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, 1000, QS_ALLINPUT);
    ended = woke == WAIT_OBJECT_0;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  if (!ended) {
    std::fprintf(stderr, "dfcheck --fix did not end\n");
    TerminateProcess(process.hProcess, 1);
    return 1;
  }
  DWORD exitCode = 1;
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hProcess);
  std::printf("dfcheck --fix exit code %lu; the listener %s \"intl\"\n", exitCode,
              heardIntl ? "heard" : "did not hear");
  return exitCode == 0 && heardIntl ? 0 : 1;
}
