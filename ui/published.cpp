/*
 * Links a form's description to its C++ members by looking names up in the published list. One
 * function extracts names and kinds for checking, the other builds the controls and relies on that
 * check.
 */
#include "ui/published.h"

namespace {

// The result points into the caller's list, so it must not outlive that list.
const TPublished* Find(std::initializer_list<TPublished> published, std::string_view name) {
  for (const TPublished& entry : published) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace

std::vector<PublishedName> PublishedNames(std::initializer_list<TPublished> published) {
  std::vector<PublishedName> names;
  for (const TPublished& entry : published) names.push_back({entry.name, entry.kind});
  return names;
}

void MakePublishedControls(const FormModel& model, std::initializer_list<TPublished> published,
                           std::vector<std::unique_ptr<TControl>>& controls) {
  for (const ControlModel& control : model.controls) {
    const TPublished& field = *Find(published, control.name);
    if (control.kind == ControlClass::Label) {
      auto label = std::make_unique<TLabel>(control);
      *field.label = label.get();
      // Ownership moves to controls; the published field set above stays a plain pointer into it.
      controls.push_back(std::move(label));
    } else {
      auto button = std::make_unique<TButton>(control);
      if (!control.onClick.empty()) button->OnClick = Find(published, control.onClick)->handler;
      *field.button = button.get();
      controls.push_back(std::move(button));
    }
  }
}
