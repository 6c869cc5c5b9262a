// The scrolling of a window whose contents are larger than its client area:
// a horizontal or vertical bar for each direction in which the client area
// is smaller than the extent, and the children moved with the bars.
#pragma once

#include <windows.h>

class TScroller {
 public:
  // window: the scrolled window, once it exists.
  void Attach(HWND window) { window_ = window; }

  // The right and bottom edges of the contents; the bars follow them.
  void SetExtent(int width, int height);
  // WM_SIZE: the bars follow the client area.
  void Update();
  // WM_HSCROLL (SB_HORZ) or WM_VSCROLL (SB_VERT) with its request.
  void OnScroll(int bar, WORD request);

 private:
  void SetExtentOf(int bar, int extent);
  void ScrollTo(int bar, int position);

  HWND window_ = nullptr;
  SIZE extent_{};
  POINT scrolled_{};
};
