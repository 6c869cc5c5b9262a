// A form as its stored description gives it, checked against the names the
// form publishes: the plain values its window and controls are built from.
//
//   const PublishedName kNames[] = {{"Label1", PublishedKind::Label},
//                                   {"Button1Click", PublishedKind::Handler}};
//   FormModel form = ReadFormModel(text, "TForm1", kNames);
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/model/box.h"
#include "ui/model/form_font.h"
#include "ui/model/form_values.h"

enum class PublishedKind { Label, Button, Handler };

// A field (of a control's class) or an event handler of the form, by name.
struct PublishedName {
  std::string_view name;
  PublishedKind kind;
};

enum class ControlClass { Label, Button };

struct ControlModel {
  ControlClass kind = ControlClass::Label;
  std::string name;     // the form's field it is bound to
  Box bounds;           // relative to the form's unscrolled client area
  std::string caption;  // UTF-8
  TFont font;           // a button's own font, used unless parentFont
  bool parentFont = true;
  std::string onClick;  // a handler of the form; empty: none
};

struct FormModel {
  std::string name;     // "Form1"
  Box bounds;           // the outer box, frame and title bar included
  std::string caption;  // UTF-8
  TColor color;
  TFont font;
  bool desktopCentre = false;  // Position = poDesktopCenter
  bool scaled = true;
  int pixelsPerInch = 96;              // the screen density at design time
  int textHeight = 0;                  // of "0" in the font at design time; 0: unknown
  std::vector<ControlModel> controls;  // in the order described, their tab order
};

// The form the description text describes, for the class className with
// the published names. Throws EFormDescriptionError for a text that does
// not read or a description that does not fit the form.
FormModel ReadFormModel(std::string_view text, std::string_view className,
                        std::span<const PublishedName> published);
