// Areas of the screen, in screen coordinates, and the one centring rule.
#pragma once

// A rectangle of the screen: left and top inside, right and bottom just outside.
struct ScreenRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct MonitorArea {
  ScreenRect bounds;
  ScreenRect workArea;  // without the taskbar and other docked bars
  bool primary = false;
};

struct ScreenPoint {
  int x = 0, y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// The top-left corner that centres a window of width x height in area,
// truncating, with a negative offset taken as 0: a window larger than the
// area keeps its left or top edge at the area's.
ScreenPoint CentredIn(const ScreenRect& area, int width, int height);
