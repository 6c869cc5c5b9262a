/*
 * Converts the model's fonts and colours to their GDI forms and measures text height.
 */
#include "ui/win32/font.h"

#include <string>

#include "base/exception.h"
#include "platform/text_convert.h"

UniqueFont CreateFontOf(const TFont& font) {
  LOGFONTW description{};
  description.lfHeight = font.Height;
  description.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
  description.lfItalic = font.Italic;
  description.lfUnderline = font.Underline;
  description.lfStrikeOut = font.StrikeOut;
  description.lfCharSet = static_cast<BYTE>(font.Charset);
  // Copies at most 31 characters; the zeroed structure supplies the terminator.
  WideFromUtf8(font.Name).copy(description.lfFaceName, LF_FACESIZE - 1);
  UniqueFont created(CreateFontIndirectW(&description));
  if (!created) throw Exception("Cannot create font");
  return created;
}

int TextHeightOf(HFONT font) {
  DeviceContext dc;
  // Declared after dc, so the old font is selected back before the context is released.
  SelectedObject selected(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, L"0", 1, &size);
  return size.cy;
}

COLORREF RgbOf(TColor color) {
  // A system colour's value is an index for GetSysColor.
  return color.system ? GetSysColor(static_cast<int>(color.value)) : color.value;
}
