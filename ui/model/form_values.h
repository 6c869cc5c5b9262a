// Typed readings of a form description's property values; each throws
// EFormDescriptionError naming the line when the value has another form.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <string_view>

#include "ui/form_description.h"

int IntegerValue(const FormProperty& property);
std::wstring StringValue(const FormProperty& property);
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
class TColor {
 public:
  static TColor Of(const FormProperty& property);
  COLORREF Rgb() const;

 private:
  int value_ = 0;  // >= 0: a COLORREF; < 0: -(system colour index + 1)
};

// Left, Top, Width or Height into bounds (its right and bottom holding the
// width and height); false for any other property.
bool ApplyBoundsProperty(RECT& bounds, const FormProperty& property);

[[noreturn]] void ThrowUnknownProperty(std::string_view objectName, const FormProperty& property);
// expected: what the value should have been, as "a number".
[[noreturn]] void ThrowBadValue(const FormProperty& property, std::string_view expected);
