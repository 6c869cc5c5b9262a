#include "ui/screen.h"

#include <windows.h>

#include "ui/win32/handles.h"

TScreen* Screen = nullptr;

namespace {

int ScreenPixelsPerInch() {
  DeviceContext dc;
  return GetDeviceCaps(dc, LOGPIXELSY);
}

}  // namespace

TScreen::TScreen() : pixelsPerInch_(ScreenPixelsPerInch()) { Screen = this; }

TScreen::~TScreen() { Screen = nullptr; }

int TScreen::Width() const { return GetSystemMetrics(SM_CXSCREEN); }
int TScreen::Height() const { return GetSystemMetrics(SM_CYSCREEN); }

namespace {

ScreenRect ScreenRectOf(const RECT& rect) {
  return {static_cast<int>(rect.left), static_cast<int>(rect.top), static_cast<int>(rect.right),
          static_cast<int>(rect.bottom)};
}

}  // namespace

std::vector<MonitorArea> TScreen::Monitors() const {
  std::vector<MonitorArea> monitors;
  EnumDisplayMonitors(
      nullptr, nullptr,
      [](HMONITOR monitor, HDC, LPRECT, LPARAM list) -> BOOL {
        MONITORINFO info{};
        info.cbSize = sizeof info;
        if (GetMonitorInfoW(monitor, &info)) {
          reinterpret_cast<std::vector<MonitorArea>*>(list)->push_back(
              {ScreenRectOf(info.rcMonitor), ScreenRectOf(info.rcWork),
               (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&monitors));
  if (monitors.empty()) {
    const ScreenRect screen{0, 0, Width(), Height()};
    monitors.push_back({screen, screen, true});
  }
  return monitors;
}
