#include "ui/form_scaling.h"

#include <gtest/gtest.h>

namespace {

TEST(ScaledFontHeight, FollowsTheDensityUnlessTheDefaultFontAlreadyHasTheHeight) {
  const struct {
    int screenPpi;
    int height;
  } kCases[] = {
      {96, -16},
      {120, -20},
      {144, -16},  // the 8-point default font is -16 at 144
      {192, -32},
      {72, -12},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.screenPpi);
    EXPECT_EQ(ScaledFontHeight(-16, 96, c.screenPpi), c.height);
  }
}

TEST(ScaleBy, RoundsHalfAwayFromZero) {
  EXPECT_EQ(ScaleBy(5, 1, 2), 3);
  EXPECT_EQ(ScaleBy(-5, 1, 2), -3);
  EXPECT_EQ(ScaleBy(169, 24, 20), 203);  // 202.8
  EXPECT_EQ(ScaleBy(41, 20, 20), 41);
}

}  // namespace
