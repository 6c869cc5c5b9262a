/*
 * Checks that CentredIn centres a window in a given area, whose corner may be negative or away
 * from the origin.
 */
#include "ui/model/screen_area.h"

#include <gtest/gtest.h>

namespace {

// Half the free space is added to the corner: 1024 + (1024 - 300) / 2 = 1386. A width of 1100
// leaves -76 free, so x stays at the area's left edge, -1024.
TEST(CentredIn, TruncatesAndKeepsALargerWindowAtTheAreasCorner) {
  const ScreenRect second{1024, 0, 2048, 768};  // a monitor right of the primary
  const ScreenRect left{-1024, 0, 0, 768};      // and one left of it
  const struct {
    const char* what;
    ScreenRect area;
    int width, height;
    ScreenPoint at;
  } kCases[] = {
      {"primary", {0, 0, 1024, 768}, 300, 200, {362, 284}},
      {"odd remainder truncated", {0, 0, 1024, 768}, 301, 201, {361, 283}},
      {"second monitor", second, 300, 200, {1386, 284}},
      {"monitor left of the primary", left, 300, 200, {-662, 284}},
      {"wider than the area", left, 1100, 200, {-1024, 284}},
      {"taller than the area", second, 300, 800, {1386, 0}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CentredIn(c.area, c.width, c.height), c.at);
  }
}

}  // namespace
