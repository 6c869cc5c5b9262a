// The screen object: the screen's density, read once for the whole run, the
// size of the primary screen and the monitors.
#pragma once

#include <vector>

#include "ui/model/first_placement.h"

class TScreen {
 public:
  TScreen();
  ~TScreen();
  TScreen(const TScreen&) = delete;
  TScreen& operator=(const TScreen&) = delete;

  int PixelsPerInch() const { return pixelsPerInch_; }
  int Width() const;          // of the primary screen
  int Height() const;
  std::vector<MonitorArea> Monitors() const;

 private:
  int pixelsPerInch_;
};

// The one screen object, while it exists.
extern TScreen* Screen;
