// Typed readings of a form description's property values; each throws
// EFormDescriptionError naming the line when the value has another form.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ui/model/box.h"
#include "ui/model/form_description.h"

int IntegerValue(const FormProperty& property);
// The string's UTF-8 bytes.
const std::string& StringValue(const FormProperty& property);
bool BooleanValue(const FormProperty& property);

// The identifier itself, such as a handler's name.
const std::string& IdentifierValue(const FormProperty& property);

struct NamedValue {
  std::string_view name;
  int value;
};
// The value of the identifier among names.
int IdentifierValue(const FormProperty& property, std::span<const NamedValue> names);

// A colour: an RGB value, or one of the system's colours (clWindowText).
struct TColor {
  bool system = false;
  std::uint32_t value = 0;  // system: a COLOR_* index; else 0x00BBGGRR, as a COLORREF
  bool operator==(const TColor&) const = default;
};
TColor ColorValue(const FormProperty& property);

// Left, Top, Width or Height into box; false for any other property.
bool ApplyBoxProperty(Box& box, const FormProperty& property);

[[noreturn]] void ThrowUnknownProperty(std::string_view objectName, const FormProperty& property);
// expected: what the value should have been, as "a number".
[[noreturn]] void ThrowBadValue(const FormProperty& property, std::string_view expected);
