#include "window_thread_watch.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace e2e {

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
}

WindowThreadWatch::~WindowThreadWatch() {
  if (thread_) CloseHandle(thread_);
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

bool WindowThreadWatch::Ended() const {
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
