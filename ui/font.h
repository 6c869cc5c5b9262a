// A font as a form description gives it (Font.Height, Font.Name, ...).
#pragma once

#include <string>

#include "ui/form_description.h"
#include "ui/form_values.h"
#include "ui/handles.h"

struct TFont {
  int Height = -11;  // negative: the character height without internal leading
  std::wstring Name = L"MS Sans Serif";
  int Charset = DEFAULT_CHARSET;
  TColor Color;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;

  // Applies a "Font.*" property; false when the property is not one.
  bool Apply(const FormProperty& property);
  UniqueFont Create() const;
};

// The height in pixels of the text "0" in font.
int TextHeightOf(HFONT font);
