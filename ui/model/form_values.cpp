#include "ui/form_values.h"

#include "ui/text_convert.h"

namespace {

const FormValue& ValueOfKind(const FormProperty& property, FormValue::Kind kind,
                             std::string_view expected) {
  if (property.value.kind != kind) ThrowBadValue(property, expected);
  return property.value;
}

constexpr NamedValue kBooleans[] = {{"False", 0}, {"True", 1}};

constexpr int kSystemColour = -1;
constexpr NamedValue kColours[] = {
    {"clBlack", RGB(0, 0, 0)},
    {"clSilver", RGB(192, 192, 192)},
    {"clWhite", RGB(255, 255, 255)},
    {"clBtnFace", kSystemColour - COLOR_BTNFACE},
    {"clWindow", kSystemColour - COLOR_WINDOW},
    {"clWindowText", kSystemColour - COLOR_WINDOWTEXT},
};

}  // namespace

int IntegerValue(const FormProperty& property) {
  return ValueOfKind(property, FormValue::Kind::Integer, "a number").integer;
}

std::wstring StringValue(const FormProperty& property) {
  return WideFromUtf8(ValueOfKind(property, FormValue::Kind::String, "a string").text);
}

bool BooleanValue(const FormProperty& property) {
  return IdentifierValue(property, kBooleans) != 0;
}

const std::string& IdentifierValue(const FormProperty& property) {
  return ValueOfKind(property, FormValue::Kind::Identifier, "an identifier").text;
}

int IdentifierValue(const FormProperty& property, std::span<const NamedValue> names) {
  const std::string& name = IdentifierValue(property);
  for (const NamedValue& named : names) {
    if (named.name == name) return named.value;
  }
  ThrowBadValue(property, "a known value, not " + name);
}

bool ApplyBoundsProperty(RECT& bounds, const FormProperty& property) {
  const std::string_view name = property.name;
  LONG* field = name == "Left"     ? &bounds.left
                : name == "Top"    ? &bounds.top
                : name == "Width"  ? &bounds.right
                : name == "Height" ? &bounds.bottom
                                   : nullptr;
  if (field == nullptr) return false;
  *field = IntegerValue(property);
  return true;
}

TColor TColor::Of(const FormProperty& property) {
  TColor colour;
  colour.value_ = IdentifierValue(property, kColours);
  return colour;
}

COLORREF TColor::Rgb() const {
  return value_ >= 0 ? static_cast<COLORREF>(value_) : GetSysColor(kSystemColour - value_);
}

void ThrowUnknownProperty(std::string_view objectName, const FormProperty& property) {
  throw EFormDescriptionError("Form description, line " + std::to_string(property.line) + ": " +
                              std::string(objectName) + " has no property " + property.name);
}

void ThrowBadValue(const FormProperty& property, std::string_view expected) {
  throw EFormDescriptionError("Form description, line " + std::to_string(property.line) + ": " +
                              property.name + " needs " + std::string(expected));
}
