/*
 * Turns a property's parsed value into the type its user needs, or throws with the property's
 * line. The kind of the value is checked first; booleans, colours and other named values are
 * identifiers that are then looked up in a table. Strings are returned by reference into the
 * property and must not be used after it is gone.
 */
#include "ui/model/form_values.h"

namespace {

const FormValue& ValueOfKind(const FormProperty& property, FormValue::Kind kind,
                             std::string_view expected) {
  if (property.value.kind != kind) ThrowBadValue(property, expected);
  return property.value;
}

constexpr NamedValue kBooleans[] = {{"False", 0}, {"True", 1}};

// Red goes in the lowest byte: clSilver gives 0xC0C0C0. With parts from 0 to 255 the result is not
// negative, which leaves the negative numbers to System.
constexpr int Rgb(int red, int green, int blue) { return red | green << 8 | blue << 16; }

// A system colour is stored as -(index + 1), apart from the RGB values.
constexpr int System(int index) { return -(index + 1); }
constexpr NamedValue kColors[] = {
    {"clBlack", Rgb(0, 0, 0)},       {"clSilver", Rgb(192, 192, 192)},
    {"clWhite", Rgb(255, 255, 255)}, {"clBtnFace", System(15)},  // COLOR_BTNFACE
    {"clWindow", System(5)},                                     // COLOR_WINDOW
    {"clWindowText", System(8)},                                 // COLOR_WINDOWTEXT
};

}  // namespace

int IntegerValue(const FormProperty& property) {
  return ValueOfKind(property, FormValue::Kind::Integer, "a number").integer;
}

const std::string& StringValue(const FormProperty& property) {
  return ValueOfKind(property, FormValue::Kind::String, "a string").text;
}

bool BooleanValue(const FormProperty& property) {
  return IdentifierValue(property, kBooleans) != 0;
}

const std::string& IdentifierValue(const FormProperty& property) {
  return ValueOfKind(property, FormValue::Kind::Identifier, "an identifier").text;
}

int IdentifierValue(const FormProperty& property, std::span<const NamedValue> names) {
  const std::string& name = IdentifierValue(property);
  // The comparison is exact, case included: "true" does not match "True" and throws.
  for (const NamedValue& named : names) {
    if (named.name == name) return named.value;
  }
  ThrowBadValue(property, "a known value, not " + name);
}

TColor ColorValue(const FormProperty& property) {
  const int value = IdentifierValue(property, kColors);
  // The sign alone tells the two sorts apart, even for system index 0, stored as -1. clBtnFace is
  // stored as -16 and comes back as index 15.
  if (value < 0) return {true, static_cast<std::uint32_t>(-value - 1)};
  return {false, static_cast<std::uint32_t>(value)};
}

bool ApplyBoxProperty(Box& box, const FormProperty& property) {
  const std::string_view name = property.name;
  // The field is chosen before the value is read: another property returns false whatever its
  // value, and a Width that is not a number throws with the box unchanged.
  int* field = name == "Left"     ? &box.x
               : name == "Top"    ? &box.y
               : name == "Width"  ? &box.width
               : name == "Height" ? &box.height
                                  : nullptr;
  if (field == nullptr) return false;
  *field = IntegerValue(property);
  return true;
}

void ThrowUnknownProperty(std::string_view objectName, const FormProperty& property) {
  ThrowDescriptionError(property.line,
                        std::string(objectName) + " has no property " + property.name);
}

void ThrowBadValue(const FormProperty& property, std::string_view expected) {
  ThrowDescriptionError(property.line, property.name + " needs " + std::string(expected));
}
