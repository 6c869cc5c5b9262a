// The screen object: the screen's density, read once for the whole run, and
// the sizes of the primary screen and of the whole desktop.
#pragma once

class TScreen {
 public:
  TScreen();
  ~TScreen();
  TScreen(const TScreen&) = delete;
  TScreen& operator=(const TScreen&) = delete;

  int PixelsPerInch() const { return pixelsPerInch_; }
  int Width() const;          // of the primary screen
  int Height() const;
  int DesktopWidth() const;   // of the rectangle covering all monitors
  int DesktopHeight() const;

 private:
  int pixelsPerInch_;
};

// The one screen object, while it exists.
extern TScreen* Screen;
