#include "user_input.h"

#include <vector>

#include "waiting.h"

namespace e2e {
namespace {

INPUT Key(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

// Every mouse event carries its absolute position: in Wine's virtual desktop
// a click sent after a separate move was seen to get lost.
INPUT Mouse(POINT screen, DWORD button) {
  const LONG width = GetSystemMetrics(SM_CXSCREEN);
  const LONG height = GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  // Rounded up, so that mapping back to pixels lands on the same pixel.
  input.mi.dx = (screen.x * 65536 + width - 1) / width;
  input.mi.dy = (screen.y * 65536 + height - 1) / height;
  input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | button;
  return input;
}

void Send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

}  // namespace

void PressKeys(std::initializer_list<WORD> chord) {
  std::vector<INPUT> inputs;
  for (WORD key : chord) inputs.push_back(Key(key, false));
  for (auto key = std::rbegin(chord); key != std::rend(chord); ++key)
    inputs.push_back(Key(*key, true));
  Send(inputs);
}

void KeyDown(WORD key) { Send({Key(key, false)}); }

void KeyUp(WORD key) { Send({Key(key, true)}); }

void MoveMouseTo(POINT screen) { Send({Mouse(screen, 0)}); }

void ClickAt(POINT screen) {
  Send({Mouse(screen, 0), Mouse(screen, MOUSEEVENTF_LEFTDOWN), Mouse(screen, MOUSEEVENTF_LEFTUP)});
}

void DoubleClickAt(POINT screen) {
  Send({Mouse(screen, 0), Mouse(screen, MOUSEEVENTF_LEFTDOWN), Mouse(screen, MOUSEEVENTF_LEFTUP),
        Mouse(screen, MOUSEEVENTF_LEFTDOWN), Mouse(screen, MOUSEEVENTF_LEFTUP)});
}

POINT CentreOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

bool WaitForForeground(HWND window) {
  return WaitUntil([&] { return GetForegroundWindow() == window; });
}

}  // namespace e2e
