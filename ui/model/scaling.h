// How a form laid out at one screen density fits the screen it runs on.
#pragma once

#include "ui/model/form_model.h"

// value * numerator / denominator, rounded half away from zero (as MulDiv).
int ScaleBy(int value, int numerator, int denominator);

// The form font's height on a screen of screenPpi pixels per inch, for a
// height designed at designPpi. A height that equals the default font's
// (8 points) at the screen's density stays as it is: at 144 pixels per
// inch, -16 stays -16.
int ScaledFontHeight(int designHeight, int designPpi, int screenPpi);

// At another density than the design's, a Scaled form's font follows the
// density; true when then the controls are to follow the font's real text
// height (FitControlsToTextHeight). At the design density nothing is
// scaled. The window keeps its outer size.
bool FitFontToDensity(FormModel& form, int screenPpi);

// Scales the controls' boxes and own fonts by textHeight (of "0" in the
// form's font) over the design's, so that the layout fits whichever face
// the system substitutes; nothing when the two are equal.
void FitControlsToTextHeight(FormModel& form, int textHeight);
