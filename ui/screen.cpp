/*
 * Answers questions about screen density, size and monitors. The density is read once at
 * construction, while sizes and monitors are asked of the system at each call. Where monitor data
 * cannot be had, the primary screen's size stands in.
 */
#include "ui/screen.h"

#include <windows.h>

#include "ui/win32/handles.h"
#include "ui/win32/window_place.h"

namespace {

int ScreenPixelsPerInch() {
  DeviceContext dc;
  return GetDeviceCaps(dc, LOGPIXELSY);
}

// A named CALLBACK, not a lambda: in a 32-bit build a lambda converts only
// to a cdecl function pointer, and EnumDisplayMonitors calls stdcall.
BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(monitor, &info)) {
    reinterpret_cast<std::vector<MonitorArea>*>(list)->push_back(
        {ScreenRectOf(info.rcMonitor), ScreenRectOf(info.rcWork),
         (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
  }
  // TRUE keeps the enumeration going, even past a monitor whose data could not be read.
  return TRUE;
}

}  // namespace

TScreen::TScreen() : pixelsPerInch_(ScreenPixelsPerInch()) {}

int TScreen::Width() const { return GetSystemMetrics(SM_CXSCREEN); }
int TScreen::Height() const { return GetSystemMetrics(SM_CYSCREEN); }

std::vector<MonitorArea> TScreen::Monitors() const {
  std::vector<MonitorArea> monitors;
  EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
  if (monitors.empty()) {
    const ScreenRect screen{0, 0, Width(), Height()};
    monitors.push_back({screen, screen, true});
  }
  return monitors;
}

ScreenRect TScreen::MonitorOf(HWND window) const {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor)) {
    return {0, 0, Width(), Height()};
  }
  return ScreenRectOf(monitor.rcMonitor);
}
