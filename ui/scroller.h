// The scrolling of a window whose contents are larger than its client area:
// a horizontal or vertical bar for each direction in which the client area
// is smaller than the extent, and the children moved with the bars.
#pragma once

#include <windows.h>

class TScroller {
 public:
  // Scrolls window, which exists, over contents whose right and bottom
  // edges are width and height.
  TScroller(HWND window, int width, int height) : window_(window), extent_{width, height} {}

  // The bars follow the extent and the client area: once made, and on WM_SIZE.
  void Update();
  // WM_HSCROLL (SB_HORZ) or WM_VSCROLL (SB_VERT) with its request.
  void OnScroll(int bar, WORD request);

 private:
  void SetExtentOf(int bar, int extent);
  void ScrollTo(int bar, int position);

  HWND window_;
  SIZE extent_;
  POINT scrolled_{};
};
