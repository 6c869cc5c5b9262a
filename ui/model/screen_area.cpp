/*
 * Centres a window by halving the space left over on each axis.
 */
#include "ui/model/screen_area.h"

#include <algorithm>

ScreenPoint CentredIn(const ScreenRect& area, int width, int height) {
  return {area.left + std::max(0, (area.right - area.left - width) / 2),
          area.top + std::max(0, (area.bottom - area.top - height) / 2)};
}
