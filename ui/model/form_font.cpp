/*
 * Sets the fields of a font from single properties. A name it does not know gives false and
 * changes nothing, so a caller can offer a property here first and try other readers after; a
 * known name with an unfit value throws.
 */
#include "ui/model/form_font.h"

namespace {

constexpr NamedValue kCharsets[] = {
    {"ANSI_CHARSET", kAnsiCharset},
    {"DEFAULT_CHARSET", kDefaultCharset},
    {"CHINESEBIG5_CHARSET", kChineseBig5Charset},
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
    Color = ColorValue(property);
  } else if (name == "Font.Style") {
    if (property.value.kind != FormValue::Kind::Set) ThrowBadValue(property, "a set");
    // The set replaces all four styles: [fsBold] after [fsItalic] leaves bold alone, and [] clears
    // them.
    Bold = Italic = Underline = StrikeOut = false;
    for (const std::string& style : property.value.items) {
      if (style == "fsBold")
        Bold = true;
      else if (style == "fsItalic")
        Italic = true;
      else if (style == "fsUnderline")
        Underline = true;
      else if (style == "fsStrikeOut")
        StrikeOut = true;
      else
        ThrowBadValue(property, "font styles, not " + style);
    }
  } else {
    return false;
  }
  return true;
}
