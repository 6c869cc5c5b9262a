/*
 * Takes "Font." properties one at a time into plain fields and makes a GDI font from them, whose
 * text height can then be measured. An unrecognised property returns false and changes nothing; an
 * unsuitable style value throws.
 */
#include "ui/font.h"

namespace {

constexpr NamedValue kCharsets[] = {
    {"ANSI_CHARSET", ANSI_CHARSET},
    {"DEFAULT_CHARSET", DEFAULT_CHARSET},
    {"CHINESEBIG5_CHARSET", CHINESEBIG5_CHARSET},
};

}  // namespace

bool TFont::Apply(const FormProperty& property) {
  const std::string_view name = property.name;
  if (name == "Font.Height") {
    Height = IntegerValue(property);
  } else if (name == "Font.Name") {
    Name = StringValue(property);
  } else if (name == "Font.Charset") {
    Charset = IdentifierValue(property, kCharsets);
  } else if (name == "Font.Color") {
    Color = TColor::Of(property);
  } else if (name == "Font.Style") {
    if (property.value.kind != FormValue::Kind::Set) ThrowBadValue(property, "a set");
    // The set replaces the earlier styles whole: after bold, a set of fsItalic alone leaves italic
    // only, and an empty set clears all four.
    Bold = Italic = Underline = StrikeOut = false;
    for (const std::string& style : property.value.items) {
      if (style == "fsBold") Bold = true;
      else if (style == "fsItalic") Italic = true;
      else if (style == "fsUnderline") Underline = true;
      else if (style == "fsStrikeOut") StrikeOut = true;
      else ThrowBadValue(property, "font styles, not " + style);
    }
  } else {
    return false;
  }
  return true;
}

UniqueFont TFont::Create() const {
  LOGFONTW font{};
  font.lfHeight = Height;
  font.lfWeight = Bold ? FW_BOLD : FW_NORMAL;
  font.lfItalic = Italic;
  font.lfUnderline = Underline;
  font.lfStrikeOut = StrikeOut;
  font.lfCharSet = static_cast<BYTE>(Charset);
  // Copies at most 31 characters; the zeroed structure supplies the terminator, which copy does
  // not write.
  Name.copy(font.lfFaceName, LF_FACESIZE - 1);
  return UniqueFont(CreateFontIndirectW(&font));
}

int TextHeightOf(HFONT font) {
  ScreenDC dc;
  // Declared after dc, so the old font is selected back before the context is released.
  SelectedObject selected(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, L"0", 1, &size);
  return size.cy;
}
