// The floors for start-up and memory: the least a Win32 window program does
// before it can be used. One window of the program's size, shown and given
// the focus, then the message loop; built like the program itself. Built
// with FLOOR_BUTTON=1 it holds what the program's window holds that costs
// most to show: one push button of the program's size, which takes the
// focus, from the common controls that the program loads too.
#include <windows.h>
#if FLOOR_BUTTON
#include <commctrl.h>
#endif

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"MinimalWindow";
  if (RegisterClassExW(&windowClass) == 0) return 1;

  HWND window =
      CreateWindowExW(0, windowClass.lpszClassName, L"Minimal window", WS_OVERLAPPEDWINDOW,
                      CW_USEDEFAULT, CW_USEDEFAULT, 451, 265, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  HWND focus = window;
#if FLOOR_BUTTON
  // The program imports the common controls (comctl32) as well; under its
  // manifest they give the version 6 button.
  InitCommonControls();
  focus = CreateWindowExW(0, L"BUTTON", L"yyyy/mm/dd", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 144, 96,
                          153, 41, window, nullptr, instance, nullptr);
  if (focus == nullptr) return 1;
#endif
  ShowWindow(window, show);
  UpdateWindow(window);
  SetFocus(focus);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
