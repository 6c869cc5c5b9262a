#pragma once
// Where windows lie on the screen: the monitors, a window's scroll bars, and
// whether a control is scrolled into view.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct Monitor {
  RECT area;
  RECT work_area;
  bool primary;
};

// Every monitor, as the system reports them.
std::vector<Monitor> Monitors();
// "(left, top)-(right, bottom)" for a failure message.
std::string Describe(const RECT& rect);
// Whether every point of `rect` lies on one monitor (not merely on some).
bool LiesWhollyOn(const RECT& rect, const Monitor& monitor);

enum class ScrollBarEnd { kBottom, kRight };

// The middle of the arrow at that end of `window`'s scroll bar, checked
// against what the window itself reports there.
std::optional<POINT> ArrowAtEnd(HWND window, ScrollBarEnd end);
// Whether `control`'s edge towards `end` lies inside `window`'s client area.
bool FarEdgeInView(HWND window, HWND control, ScrollBarEnd end);
// Both rectangles on the screen, for a failure message.
std::string DescribeEdges(HWND window, HWND control);

}  // namespace e2e
