/*
 * Reads a form description into plain values and checks it on the way. The text is parsed into a
 * tree, the root's class is compared, then its properties are applied to the form and each child
 * becomes a control. The font, box and control readers answer false for a name they do not know,
 * and the level above tries another reader or throws. Any misfit throws, so a model that is
 * returned has passed every check here.
 */
#include "ui/model/form_model.h"

#include <algorithm>

namespace {

constexpr NamedValue kPositions[] = {{"poDesigned", 0}, {"poDesktopCenter", 1}};

// For misfits of a whole object: the line reported is the one where the object begins.
[[noreturn]] void ThrowMismatch(const FormObject& object, const std::string& what) {
  ThrowDescriptionError(object.line, object.name + " " + what);
}

bool IsPublished(std::span<const PublishedName> published, std::string_view name,
                 PublishedKind kind) {
  // Name and kind must both match, so a button's field name does not pass as a handler.
  return std::any_of(published.begin(), published.end(), [&](const PublishedName& entry) {
    return entry.name == name && entry.kind == kind;
  });
}

void ApplyFormProperty(FormModel& form, const FormProperty& property) {
  const std::string_view name = property.name;
  // The two readers know different names and leave the form alone when they answer false, so
  // either may be asked first.
  if (form.font.Apply(property) || ApplyBoxProperty(form.bounds, property)) return;
  if (name == "Caption") {
    form.caption = StringValue(property);
  } else if (name == "Color") {
    form.color = ColorValue(property);
  } else if (name == "Position") {
    // kPositions gives 1 for poDesktopCenter and 0 for poDesigned; another identifier throws
    // during the lookup.
    form.desktopCentre = IdentifierValue(property, kPositions) == 1;
  } else if (name == "Scaled") {
    form.scaled = BooleanValue(property);
  } else if (name == "PixelsPerInch") {
    form.pixelsPerInch = IntegerValue(property);
  } else if (name == "TextHeight") {
    form.textHeight = IntegerValue(property);
  } else if (name == "OldCreateOrder") {
    // Only when a creation event runs; the forms here have none.
    BooleanValue(property);
  } else {
    ThrowUnknownProperty(form.name, property);
  }
}

// false when a label has no property of that name.
bool ApplyLabelProperty(ControlModel& label, const FormProperty& property) {
  if (property.name == "Caption") {
    label.caption = StringValue(property);
  } else if (property.name == "AutoSize") {
    // The box is always the one described; a box that follows its text is
    // not built.
    if (BooleanValue(property)) ThrowBadValue(property, "False");
  } else {
    // No font is tried here, so a Font.Height on a label ends as an unknown property.
    return ApplyBoxProperty(label.bounds, property);
  }
  return true;
}

bool ApplyButtonProperty(ControlModel& button, const FormProperty& property,
                         std::span<const PublishedName> published) {
  const std::string_view name = property.name;
  if (name == "Caption") {
    button.caption = StringValue(property);
  } else if (button.font.Apply(property)) {
    // Font properties and ParentFont act in the order written. ParentFont = True after Font.Height
    // sets the flag again but keeps the height read; before it, the flag ends as false.
    button.parentFont = false;
  } else if (name == "ParentFont") {
    button.parentFont = BooleanValue(property);
  } else if (name == "TabOrder") {
    // Controls are made in the order described, which is their tab order.
    IntegerValue(property);
  } else if (name == "OnClick") {
    button.onClick = IdentifierValue(property);
    // Checked while reading, so a handler name that reaches the model is one the form publishes.
    if (!IsPublished(published, button.onClick, PublishedKind::Handler)) {
      ThrowBadValue(property, "a handler of the form");
    }
  } else {
    return ApplyBoxProperty(button.bounds, property);
  }
  return true;
}

ControlModel ReadControl(const FormObject& object, const std::string& formName,
                         std::span<const PublishedName> published) {
  ControlModel control;
  control.name = object.name;
  // Set in both branches for known classes. The third branch does not return, so field has a value
  // when it is used below.
  PublishedKind field;
  if (object.className == "TLabel") {
    control.kind = ControlClass::Label;
    field = PublishedKind::Label;
  } else if (object.className == "TButton") {
    control.kind = ControlClass::Button;
    field = PublishedKind::Button;
  } else {
    ThrowMismatch(object, "is of an unknown class " + object.className);
  }
  for (const FormProperty& property : object.properties) {
    const bool known = control.kind == ControlClass::Label
                           ? ApplyLabelProperty(control, property)
                           : ApplyButtonProperty(control, property, published);
    if (!known) ThrowUnknownProperty(object.name, property);
  }
  if (!object.children.empty()) ThrowMismatch(object, "cannot hold controls");
  if (!IsPublished(published, object.name, field))
    ThrowMismatch(object, "is no field of " + formName);
  return control;
}

}  // namespace

FormModel ReadFormModel(std::string_view text, std::string_view className,
                        std::span<const PublishedName> published) {
  const FormObject description = ParseFormDescription(text);
  if (description.className != className) {
    ThrowMismatch(description,
                  "is a " + description.className + ", not a " + std::string(className));
  }
  FormModel form;
  form.name = description.name;
  // All of the form's own properties come before its controls, even where the text mixes them, so
  // a bad form property is reported ahead of a bad control.
  for (const FormProperty& property : description.properties) ApplyFormProperty(form, property);
  for (const FormObject& child : description.children) {
    form.controls.push_back(ReadControl(child, form.name, published));
  }
  return form;
}
