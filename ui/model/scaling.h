// How a form laid out at one screen density fits the screen it runs on.
#pragma once

// value * numerator / denominator, rounded half away from zero (as MulDiv).
int ScaleBy(int value, int numerator, int denominator);

// The form font's height on a screen of screenPpi pixels per inch, for a
// height designed at designPpi. A height that equals the default font's
// (8 points) at the screen's density stays as it is: at 144 pixels per
// inch, -16 stays -16.
int ScaledFontHeight(int designHeight, int designPpi, int screenPpi);
