// Where the main window is first shown: centred on the desktop, as long as
// that leaves it wholly on the monitors. Pure arithmetic on screen
// coordinates, with no call to the system.
#pragma once

#include <span>

#include "ui/model/screen_area.h"

// The top-left corner for a window of width x height. First the desktop's
// centre: (DW - width) div 2 and (DH - height) div 2, a negative result
// taken as 0, measured from the primary monitor's top-left corner, where DW
// and DH are the size of the rectangle covering every monitor. Where that
// leaves part of the window on no monitor (a monitor left of or above the
// primary puts the centre off to the right or below), the window moves, as
// little as needed, into the work area of the monitor that holds most of it,
// the primary on a tie; a window larger than that area keeps its left or top
// edge at the area's.
ScreenPoint FirstPlacement(int width, int height, std::span<const MonitorArea> monitors);
