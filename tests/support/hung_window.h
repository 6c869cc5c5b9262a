// A hidden top-level window whose thread never takes a message again: a hung
// program, as the settings broadcast meets it. Windows only.
#pragma once

#include <windows.h>

namespace hung_window_detail {

struct Start {
  HANDLE ready;
  HWND window = nullptr;
};

inline DWORD WINAPI MakeAndHang(void* parameter) {
  Start& start = *static_cast<Start*>(parameter);
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"test: never answers";
  RegisterClassW(&windowClass);
  start.window = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_OVERLAPPEDWINDOW, 0, 0, 100,
                                 100, nullptr, nullptr, windowClass.hInstance, nullptr);
  SetEvent(start.ready);
  Sleep(INFINITE);  // takes no message from here on
  return 0;
}

}  // namespace hung_window_detail

// Makes the window on a thread of its own, which then never ends; true once
// the window exists.
inline bool StartHungWindow() {
  hung_window_detail::Start start{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  const HANDLE thread =
      CreateThread(nullptr, 0, hung_window_detail::MakeAndHang, &start, 0, nullptr);
  if (thread == nullptr) return false;
  CloseHandle(thread);
  WaitForSingleObject(start.ready, INFINITE);
  CloseHandle(start.ready);
  return start.window != nullptr;
}
