// The one way the layer makes a child window of a system class.
#pragma once

#include <windows.h>

#include "ui/model/box.h"

// A visible child of parent in box, drawn in font; throws Exception when the
// system makes none.
HWND CreateChildWindow(const wchar_t* className, const wchar_t* text, DWORD style, const Box& box,
                       HWND parent, HFONT font);
