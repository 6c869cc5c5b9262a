/*
 * Starts a program and measures it from outside: the time until its window takes the keyboard, its
 * peak memory and its exit. The constructor sets the clock and keeps the process handle, which the
 * destructor closes. WaitUntilUsable() polls ForegroundWindowOf() by process id and stores the
 * window found; Close() posts to that window, so it needs a successful wait first.
 */
#include "bench/timed_program.h"

#include <psapi.h>

#include <stdexcept>

std::optional<UsableWindow> ForegroundWindowOf(DWORD process_id) {
  HWND window = GetForegroundWindow();
  DWORD owner = 0;
  const DWORD thread = GetWindowThreadProcessId(window, &owner);
  if (window == nullptr || owner != process_id || !IsWindowVisible(window)) return {};
  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  if (!GetGUIThreadInfo(thread, &gui) || gui.hwndFocus == nullptr) return {};
  if (gui.hwndFocus != window && !IsChild(window, gui.hwndFocus)) return {};
  return UsableWindow{window, gui.hwndFocus};
}

TimedProgram::TimedProgram(const std::wstring& exe) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // Quoted so that a path with spaces stays one argument, and a named string because
  // CreateProcessW may write to this buffer.
  std::wstring command_line = L"\"" + exe + L"\"";
  PROCESS_INFORMATION info{};
  started_ = Stopwatch();
  if (!CreateProcessW(exe.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &info))
    throw std::runtime_error("cannot start the program, error " + std::to_string(GetLastError()));
  CloseHandle(info.hThread);
  process_ = info.hProcess;
  id_ = info.dwProcessId;
}

TimedProgram::~TimedProgram() {
  if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_, 99);
    // TerminateProcess returns before the process is gone, hence the wait.
    WaitForSingleObject(process_, 10000);
  }
  CloseHandle(process_);
}

std::optional<double> TimedProgram::WaitUntilUsable() {
  const auto usable = PollUntil([&] { return ForegroundWindowOf(id_); });
  if (!usable) return {};
  const double elapsed = started_.Milliseconds();
  main_ = *usable;
  return elapsed;
}

SIZE_T TimedProgram::PeakWorkingSet() const {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(process_, &counters, sizeof counters)) return 0;
  return counters.PeakWorkingSetSize;
}

bool TimedProgram::Close() {
  PostMessageW(main_.window, WM_CLOSE, 0, 0);
  // Starts at 1, a failure; a program still running after 10 seconds also gives false.
  DWORD code = 1;
  return WaitForSingleObject(process_, 10000) == WAIT_OBJECT_0 &&
         GetExitCodeProcess(process_, &code) && code == 0;
}
