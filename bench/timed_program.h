// A program started for measuring: when it became usable, its memory, its
// windows, and a clean close.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "bench/stopwatch.h"

// A visible window of the process in the foreground, with the keyboard focus
// on it or on one of its controls: what a user can work with.
struct UsableWindow {
  HWND window = nullptr;
  HWND focus = nullptr;
};
std::optional<UsableWindow> ForegroundWindowOf(DWORD process_id);

// Polls until ready() gives a value or timeout_ms passes. A short pause
// between polls keeps the wineserver, which the program needs too, free.
template <typename Ready>
auto PollUntil(Ready ready, double timeout_ms = 15000) -> decltype(ready()) {
  const Stopwatch waited;
  for (;;) {
    if (auto result = ready()) return result;
    if (waited.Milliseconds() > timeout_ms) return {};
    const Stopwatch pause;
    while (pause.Milliseconds() < 0.25) YieldProcessor();
  }
}

class TimedProgram {
 public:
  // Starts exe; the clock starts just before the process is created.
  explicit TimedProgram(const std::wstring& exe);
  // Terminates the program if it still runs.
  ~TimedProgram();
  TimedProgram(const TimedProgram&) = delete;
  TimedProgram& operator=(const TimedProgram&) = delete;

  // Milliseconds from the start until the first usable window; none on timeout.
  std::optional<double> WaitUntilUsable();
  const UsableWindow& MainWindow() const { return main_; }
  HANDLE Process() const { return process_; }
  DWORD Id() const { return id_; }

  // The process's peak working set in bytes, 0 when unknown.
  SIZE_T PeakWorkingSet() const;
  // Closes the main window as the close box does; true when the program
  // then ends with exit code 0.
  bool Close();

 private:
  Stopwatch started_;
  HANDLE process_ = nullptr;
  DWORD id_ = 0;
  UsableWindow main_;
};
