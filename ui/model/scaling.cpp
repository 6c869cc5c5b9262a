#include "ui/form_scaling.h"

#include <cmath>

int ScaleBy(int value, int numerator, int denominator) {
  return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

int ScaledFontHeight(int designHeight, int designPpi, int screenPpi) {
  constexpr int kDefaultFontPoints = 8;
  if (screenPpi == designPpi) return designHeight;
  if (-ScaleBy(kDefaultFontPoints, screenPpi, 72) == designHeight) return designHeight;
  return ScaleBy(designHeight, screenPpi, designPpi);
}
