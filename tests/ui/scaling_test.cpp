/*
 * Checks how a form designed at one pixel density is fitted to another. FitFontToDensity first
 * scales the form's font and tells whether the controls should follow. FitControlsToTextHeight
 * then scales them by the real text height over the design one.
 */
#include "ui/model/scaling.h"

#include <gtest/gtest.h>

namespace {

// At 144 the plain ratio would give -24, but the default font is 8 * 144 / 72 = 16 pixels high
// there, the same as the form's, so -16 stays.
TEST(ScaledFontHeight, FollowsTheDensityUnlessTheDefaultFontAlreadyHasTheHeight) {
  const struct {
    int screenPpi;
    int height;
  } kCases[] = {
      {96, -16},  {120, -20}, {144, -16},  // the 8-point default font is -16 at 144
      {192, -32}, {72, -12},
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

FormModel DesignedForm() {
  FormModel form;
  form.font.Height = -16;
  form.textHeight = 20;
  ControlModel button;
  button.bounds = {144, 96, 153, 41};
  button.font.Height = -16;
  form.controls.push_back(button);
  return form;
}

// The boxes stay as designed even where the result is true, since they wait for the measured text
// height.
TEST(FitFontToDensity, ScalesOnlyAScaledFormAtAnotherDensity) {
  const struct {
    bool scaled;
    int screenPpi;
    int fontHeight;
    bool controlsFollow;
  } kCases[] = {
      {true, 96, -16, false},
      {true, 120, -20, true},
      {false, 120, -16, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.screenPpi);
    FormModel form = DesignedForm();
    form.scaled = c.scaled;
    EXPECT_EQ(FitFontToDensity(form, c.screenPpi), c.controlsFollow);
    EXPECT_EQ(form.font.Height, c.fontHeight);
    EXPECT_EQ(form.controls[0].bounds, (Box{144, 96, 153, 41}));
  }
}

// The design text height is the divisor for the controls, so 0 has to rule that step out.
TEST(FitFontToDensity, LeavesTheControlsAloneWithoutADesignTextHeight) {
  FormModel form = DesignedForm();
  form.textHeight = 0;
  EXPECT_FALSE(FitFontToDensity(form, 120));
}

// With 24 over 20, left 144 becomes 172.8 and rounds to 173, and height 41 becomes 49.2 and rounds
// to 49.
TEST(FitControlsToTextHeight, ScalesBoxesAndOwnFontsByTheRealTextHeight) {
  FormModel form = DesignedForm();
  FitControlsToTextHeight(form, 24);
  EXPECT_EQ(form.controls[0].bounds, (Box{173, 115, 184, 49}));
  EXPECT_EQ(form.controls[0].font.Height, -19);  // -19.2

  FormModel same = DesignedForm();
  FitControlsToTextHeight(same, 20);
  EXPECT_EQ(same.controls[0].bounds, (Box{144, 96, 153, 41}));
}

}  // namespace
