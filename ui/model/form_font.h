// A font as a form description gives it (Font.Height, Font.Name, ...).
#pragma once

#include <string>

#include "ui/model/form_description.h"
#include "ui/model/form_values.h"

// Character sets (*_CHARSET) a description can name.
inline constexpr int kAnsiCharset = 0;
inline constexpr int kDefaultCharset = 1;
inline constexpr int kChineseBig5Charset = 136;

struct TFont {
  int Height = -11;                    // negative: the character height without internal leading
  std::string Name = "MS Sans Serif";  // UTF-8
  int Charset = kDefaultCharset;
  TColor Color;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;

  // Applies a "Font.*" property; false when the property is not one.
  bool Apply(const FormProperty& property);
  bool operator==(const TFont&) const = default;
};
