#include "waiting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace e2e {
namespace {

// The watches of this thread: waits run on the thread that made them.
thread_local std::vector<WindowThreadWatch*> watches;

// Sleeps for `slice`, or until input for this thread's windows arrives or a
// watched thread ends, whichever comes first; then handles the input.
void PumpFor(std::chrono::milliseconds slice) {
  std::vector<HANDLE> ends;
  for (const WindowThreadWatch* watch : watches) {
    if (!watch->EndedUnseen()) ends.push_back(watch->Handle());
  }
  MsgWaitForMultipleObjects(static_cast<DWORD>(ends.size()), ends.data(), FALSE,
                            static_cast<DWORD>(slice.count()), QS_ALLINPUT);
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

WindowThreadWatch* EndedWatch() {
  const auto ended =
      std::find_if(watches.begin(), watches.end(),
                   [](const WindowThreadWatch* watch) { return watch->EndedUnseen(); });
  return ended == watches.end() ? nullptr : *ended;
}

}  // namespace

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // Looked at before the condition: an end that the condition waits for
    // (the exit code, a window gone) is no failure.
    WindowThreadWatch* ended = EndedWatch();
    if (done()) return true;
    if (ended) {
      ended->ReportEnd();
      return false;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return false;
    PumpFor(std::min(std::chrono::milliseconds{20},
                     std::chrono::ceil<std::chrono::milliseconds>(deadline - now)));
  }
}

void Pause(std::chrono::milliseconds period) {
  const auto deadline = std::chrono::steady_clock::now() + period;
  while (std::chrono::steady_clock::now() < deadline) PumpFor(std::chrono::milliseconds{20});
}

WindowThreadWatch::WindowThreadWatch(HANDLE thread) : thread_(thread) {
  if (!thread_) return;
  if (HANDLE process =
          OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, GetProcessIdOfThread(thread_))) {
    wchar_t path[MAX_PATH] = {};
    DWORD length = MAX_PATH;
    if (QueryFullProcessImageNameW(process, 0, path, &length)) {
      const std::wstring full(path, length);
      process_name_ = full.substr(full.find_last_of(L"\\/") + 1);
    }
    CloseHandle(process);
  }
  watches.push_back(this);
}

WindowThreadWatch::~WindowThreadWatch() {
  if (!thread_) return;
  std::erase(watches, this);
  CloseHandle(thread_);
}

WindowThreadWatch WindowThreadWatch::Of(HANDLE thread) {
  HANDLE own = nullptr;
  DuplicateHandle(GetCurrentProcess(), thread, GetCurrentProcess(), &own,
                  SYNCHRONIZE | THREAD_QUERY_LIMITED_INFORMATION, FALSE, 0);
  return WindowThreadWatch(own);
}

WindowThreadWatch WindowThreadWatch::OfDesktop() {
  const DWORD id = GetWindowThreadProcessId(GetDesktopWindow(), nullptr);
  return WindowThreadWatch(
      id == 0 ? nullptr : OpenThread(SYNCHRONIZE | THREAD_QUERY_LIMITED_INFORMATION, FALSE, id));
}

bool WindowThreadWatch::EndedUnseen() const {
  return thread_ && !end_seen_ && WaitForSingleObject(thread_, 0) == WAIT_OBJECT_0;
}

void WindowThreadWatch::ReportEnd() {
  if (reported_) return;
  reported_ = true;
  const DWORD process_id = GetProcessIdOfThread(thread_);
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, process_id);
  const bool runs_on = process && WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
  if (process) CloseHandle(process);
  DWORD code = 0;
  GetExitCodeThread(thread_, &code);
  char exit_code[16];
  std::snprintf(exit_code, sizeof exit_code, "0x%08lX", code);
  std::string name(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, process_name_.c_str(), -1,
                                                           nullptr, 0, nullptr, nullptr)),
                   '\0');
  WideCharToMultiByte(CP_UTF8, 0, process_name_.c_str(), -1, name.data(),
                      static_cast<int>(name.size()), nullptr, nullptr);
  name.pop_back();
  ADD_FAILURE() << name << " (process " << process_id << ") "
                << (runs_on ? "lost its window thread, which ended" : "ended") << " with exit code "
                << exit_code << " while the test waited on it";
}

}  // namespace e2e
