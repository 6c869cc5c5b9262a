/*
 * Fits a form to the screen in two steps. FitFontToDensity goes first and sets the form's font
 * height; when it returns true, the caller measures that font and passes the result to
 * FitControlsToTextHeight.
 */
#include "ui/model/scaling.h"

#include <cmath>

int ScaleBy(int value, int numerator, int denominator) {
  // The product is formed as a double, so it cannot overflow an int before the division.
  return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

int ScaledFontHeight(int designHeight, int designPpi, int screenPpi) {
  constexpr int kDefaultFontPoints = 8;
  if (screenPpi == designPpi) return designHeight;
  if (-ScaleBy(kDefaultFontPoints, screenPpi, 72) == designHeight) return designHeight;
  return ScaleBy(designHeight, screenPpi, designPpi);
}

bool FitFontToDensity(FormModel& form, int screenPpi) {
  if (!form.scaled || screenPpi == form.pixelsPerInch) return false;
  form.font.Height = ScaledFontHeight(form.font.Height, form.pixelsPerInch, screenPpi);
  return form.textHeight > 0;
}

// The design height in the form is left as it was, so a second call would scale the controls
// again.
void FitControlsToTextHeight(FormModel& form, int textHeight) {
  const int design = form.textHeight;
  if (design <= 0 || textHeight == design) return;
  for (ControlModel& control : form.controls) {
    Box& box = control.bounds;
    box = {ScaleBy(box.x, textHeight, design), ScaleBy(box.y, textHeight, design),
           ScaleBy(box.width, textHeight, design), ScaleBy(box.height, textHeight, design)};
    control.font.Height = ScaleBy(control.font.Height, textHeight, design);
  }
}
