// The screen object: the screen's density, read once for the whole run, the
// size of the primary screen and the monitors.
#pragma once

#include <windows.h>

#include <vector>

#include "ui/model/screen_area.h"

class TScreen {
 public:
  TScreen();
  TScreen(const TScreen&) = delete;
  TScreen& operator=(const TScreen&) = delete;

  int PixelsPerInch() const { return pixelsPerInch_; }
  int Width() const;  // of the primary screen
  int Height() const;
  std::vector<MonitorArea> Monitors() const;
  // The monitor that holds most of window; the primary when it is on none.
  ScreenRect MonitorOf(HWND window) const;

 private:
  int pixelsPerInch_;
};
