// The members a form publishes to its description, by name: the fields that
// its controls go into and its event handlers.
#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "ui/controls.h"
#include "ui/model/form_model.h"

// One published member of a form: a control's field or an event handler.
struct TPublished {
  TPublished(std::string_view published, TLabel*& field)
      : name(published), kind(PublishedKind::Label), label(&field) {}
  TPublished(std::string_view published, TButton*& field)
      : name(published), kind(PublishedKind::Button), button(&field) {}
  TPublished(std::string_view published, TNotifyEvent event)
      : name(published), kind(PublishedKind::Handler), handler(std::move(event)) {}

  std::string_view name;
  PublishedKind kind;
  TLabel** label = nullptr;
  TButton** button = nullptr;
  TNotifyEvent handler;
};

// The names and kinds, as the description is checked against them.
std::vector<PublishedName> PublishedNames(std::initializer_list<TPublished> published);

// Adds the model's controls to controls, each put into its published field
// and bound to its published handler; every name must have been checked
// against published.
void MakePublishedControls(const FormModel& model, std::initializer_list<TPublished> published,
                           std::vector<std::unique_ptr<TControl>>& controls);
