/*
 * Checks where a window first appears on one or more monitors. FirstPlacement centres it by the
 * size of the whole desktop and keeps that point if the monitors cover the window. Otherwise it
 * moves the window into the work area of the monitor that holds most of it, with the primary
 * preferred on a tie or when no monitor holds any. Rectangles are left, top, right, bottom.
 */
#include "ui/model/first_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The work area equals the bounds here, so a case with a taskbar has to spell out its MonitorArea.
MonitorArea Monitor(ScreenRect bounds, bool primary = false) { return {bounds, bounds, primary}; }

MonitorArea Primary(ScreenRect bounds) { return Monitor(bounds, true); }

// Halves are truncated: on 1024 x 768, (1024 - 451) / 2 gives 286 and (768 - 265) / 2 gives 251.
// Two such monitors side by side make the width 2048 and x 798.
TEST(FirstPlacement, CentresOnTheDesktopWhereTheWindowLiesWhollyOnTheMonitors) {
  const struct {
    const char* layout;
    std::vector<MonitorArea> monitors;
    ScreenPoint at;
  } kCases[] = {
      {"1024 x 768", {Primary({0, 0, 1024, 768})}, {286, 251}},
      {"1920 x 1080", {Primary({0, 0, 1920, 1080})}, {734, 407}},
      {"a window across two monitors side by side",
       {Primary({0, 0, 1024, 768}), Monitor({1024, 0, 2048, 768})},
       {798, 251}},
      {"across two monitors of different heights",
       {Primary({0, 0, 1024, 768}), Monitor({1024, 0, 2048, 600})},
       {798, 251}},
      {"on the primary, under a second monitor on the right and lower",
       {Primary({0, 0, 1024, 768}), Monitor({1024, 400, 2048, 1168})},
       {798, 451}},
      {"on monitors that overlap",
       {Primary({0, 0, 1024, 768}), Monitor({0, 0, 1024, 768})},
       {286, 251}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.layout);
    EXPECT_EQ(FirstPlacement(451, 265, c.monitors), c.at);
  }
}

// In the third case the centre is (574, 167) on a desktop of 1600 x 600. The primary holds 226 x
// 265 pixels of the window and the shorter monitor 225 x 133, so the primary takes it and x
// becomes 800 - 451 = 349.
TEST(FirstPlacement, MovesAWindowThatTheCentreLeavesPartlyOffIntoTheWorkAreaThatHoldsMostOfIt) {
  const struct {
    const char* layout;
    std::vector<MonitorArea> monitors;
    ScreenPoint at;
  } kCases[] = {
      // The centre, x 798, would leave the right 225 pixels on no monitor.
      {"a second monitor left of the primary",
       {Primary({0, 0, 1024, 768}), Monitor({-1024, 0, 0, 768})},
       {573, 251}},
      {"a second monitor above the primary, a taskbar at the primary's foot",
       {{{0, 0, 1024, 768}, {0, 0, 1024, 728}, true}, Monitor({0, -768, 1024, 0})},
       {286, 463}},
      {"across two monitors, partly off the shorter one",
       {Primary({0, 0, 800, 600}), Monitor({800, 0, 1600, 300})},
       {349, 167}},
      {"in the gap between two monitors: onto the primary",
       {Primary({0, 0, 800, 600}), Monitor({2000, 1400, 2800, 2000})},
       {349, 335}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.layout);
    EXPECT_EQ(FirstPlacement(451, 265, c.monitors), c.at);
  }
}

// The desktop is 2000 x 1000, so the centre is (775, 350) and each upper monitor holds 225 x 150
// pixels. The right one is listed first in both calls, so list order alone cannot give both
// results.
TEST(FirstPlacement, AnEqualShareOnTwoMonitorsGoesToThePrimary) {
  // The window (450 x 300) lies half on each of the upper two, its lower part on none.
  const MonitorArea right{{1000, 0, 2000, 500}, {1000, 0, 2000, 500}, false};
  const MonitorArea left{{0, 0, 1000, 500}, {0, 0, 1000, 500}, false};
  const MonitorArea below = Monitor({0, 500, 400, 1000});
  MonitorArea primaryLeft = left, primaryRight = right;
  primaryLeft.primary = primaryRight.primary = true;
  EXPECT_EQ(FirstPlacement(450, 300, std::vector{right, primaryLeft, below}),
            (ScreenPoint{550, 200}));
  EXPECT_EQ(FirstPlacement(450, 300, std::vector{primaryRight, left, below}),
            (ScreenPoint{1000, 200}));
}

// Where the window does not fit, the left and top edges win over the right and bottom ones. They
// are those of the work area, hence y 30 under the taskbar.
TEST(FirstPlacement, AWindowLargerThanTheScreenKeepsItsTopLeftCornerOnIt) {
  // Wine caps the window's width at 412 on a screen of 400 x 300; its height fits.
  EXPECT_EQ(FirstPlacement(412, 265, std::vector{Primary({0, 0, 400, 300})}), (ScreenPoint{0, 17}));
  EXPECT_EQ(FirstPlacement(451, 265, std::vector{Primary({0, 0, 320, 240})}), (ScreenPoint{0, 0}));
  // A taskbar at the top of the screen.
  EXPECT_EQ(
      FirstPlacement(451, 265, std::vector{MonitorArea{{0, 0, 320, 240}, {0, 30, 320, 240}, true}}),
      (ScreenPoint{0, 30}));
}

}  // namespace
