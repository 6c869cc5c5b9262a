// The stored description of a form: its properties and the controls it
// holds, as a readable UTF-8 text kept in the program's resources.
//
//   // comment to the end of the line
//   Form1: TForm1 {
//     Width = 451
//     Caption = "text with \" and \\ escaped"
//     Font.Style = []
//     Label1: TLabel {
//       Left = 144
//     }
//   }
//
// Values are integers, quoted strings, identifiers (clSilver, False) and
// sets of identifiers ([fsBold, fsItalic]).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/exception.h"

struct FormValue {
  enum class Kind { Integer, String, Identifier, Set };
  Kind kind = Kind::Integer;
  int integer = 0;
  std::string text;                // the String's UTF-8 bytes or the Identifier
  std::vector<std::string> items;  // the Set's identifiers
};

struct FormProperty {
  std::string name;  // dotted for a part of a property: "Font.Height"
  FormValue value;
  int line = 0;
};

struct FormObject {
  std::string name;                      // "Button1"
  std::string className;                 // "TButton"
  std::vector<FormProperty> properties;  // in the order written
  std::vector<FormObject> children;      // in the order written
  int line = 0;
};

// A description that does not read, or does not fit its form; the message
// names the line.
class EFormDescriptionError : public Exception {
 public:
  using Exception::Exception;
};

// Throws EFormDescriptionError "Form description, line <line>: <what>".
[[noreturn]] void ThrowDescriptionError(int line, std::string_view what);

// The one object the text describes, with everything it holds.
// Throws EFormDescriptionError.
FormObject ParseFormDescription(std::string_view text);
