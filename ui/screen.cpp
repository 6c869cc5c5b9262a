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
int TScreen::DesktopWidth() const { return GetSystemMetrics(SM_CXVIRTUALSCREEN); }
int TScreen::DesktopHeight() const { return GetSystemMetrics(SM_CYVIRTUALSCREEN); }
