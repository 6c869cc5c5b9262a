// The fonts and colours of a form's model as GDI objects and values.
#pragma once

#include <windows.h>

#include "ui/model/form_font.h"
#include "ui/model/form_values.h"
#include "ui/win32/handles.h"

// Throws Exception when the system cannot make the font.
UniqueFont CreateFontOf(const TFont& font);

// The height in pixels of the text "0" in font.
int TextHeightOf(HFONT font);

COLORREF RgbOf(TColor color);
