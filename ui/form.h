// A form built from its stored description: the raw-data resource named
// after the form's class (TForm1 reads "TFORM1"). The description's controls
// and event handlers are bound to the derived form's members by name,
// through a small table the derived form gives:
//
//   const TPublished<TForm1> kPublished[] = {
//       {"Label1", &TForm1::Label1}, {"Button1Click", &TForm1::Button1Click}};
//   TForm1::TForm1() { ReadDescription<TForm1>("TForm1", kPublished); }
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ui/controls.h"
#include "ui/font.h"
#include "ui/form_values.h"
#include "ui/handles.h"
#include "ui/window.h"

template <class Form>
struct TPublished {
  std::string_view name;
  std::variant<TLabel* Form::*, TButton* Form::*, void (Form::*)(TControl&)> member;
};

class TForm : public TWindow {
 public:
  ~TForm() override;

  // Shows the window as ShowWindow's command asks and activates it; the
  // first showing first places it as its Position says.
  void Show(int showCommand);
  // Closing the main form ends the application; another form is hidden.
  void Close();

  // Enter, with no Shift, Ctrl or Alt, presses the button with the focus.
  bool PreviewKey(const MSG& message) override;

 protected:
  TForm() = default;

  // Builds the form, hidden; throws EResNotFound without the resource and
  // EFormDescriptionError for a description that does not fit the form.
  template <class Form>
  void ReadDescription(std::string_view className, std::span<const TPublished<Form>> published);

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct Binder {
    std::function<bool(TControl&)> bindField;  // false: no field of the control's name
    THandlerLookup handlers;
  };
  template <class Field>
  static bool Assign(Field*& field, TControl& control) {
    field = dynamic_cast<Field*>(&control);
    return field != nullptr;
  }

  void Build(std::string_view className, const Binder& binder);
  void ApplyProperty(const FormProperty& property);
  std::unique_ptr<TControl> MakeControl(const FormObject& description, const Binder& binder);
  void ScaleToScreen();
  void CreateWindowAndControls(std::string_view className);
  void PlaceOnDesktopCentre();
  TControl* ControlOf(HWND window) const;
  void OnActivate(bool active, bool minimised);
  void RememberFocus();
  void FocusActiveControl();
  void UpdateScrollBars();
  void SetScrollExtent(int bar, int extent);
  void OnScroll(int bar, WORD request);
  void ScrollTo(int bar, int position);
  LRESULT ControlColours(HDC dc);

  std::string name_;
  std::wstring caption_;
  RECT bounds_{};  // left, top, outer width and height
  TColor color_;
  TFont font_;
  UniqueFont fontHandle_;
  UniqueBrush brush_;
  bool desktopCentre_ = false;
  bool scaled_ = true;
  int pixelsPerInch_ = 96;
  int textHeight_ = 0;  // of "0" in the font at design time; 0: unknown
  std::vector<std::unique_ptr<TControl>> controls_;
  HWND focused_ = nullptr;
  SIZE extent_{};  // the right and bottom edges of the controls
  POINT scrolled_{};
  bool shown_ = false;
};

template <class Form>
void TForm::ReadDescription(std::string_view className,
                            std::span<const TPublished<Form>> published) {
  Form& self = static_cast<Form&>(*this);
  Binder binder;
  binder.bindField = [&self, published](TControl& control) {
    for (const TPublished<Form>& entry : published) {
      if (entry.name != control.Name()) continue;
      if (auto* label = std::get_if<TLabel* Form::*>(&entry.member)) {
        return Assign(self.*(*label), control);
      }
      if (auto* button = std::get_if<TButton* Form::*>(&entry.member)) {
        return Assign(self.*(*button), control);
      }
    }
    return false;
  };
  binder.handlers = [&self, published](std::string_view name) -> TNotifyEvent {
    for (const TPublished<Form>& entry : published) {
      auto* method = std::get_if<void (Form::*)(TControl&)>(&entry.member);
      if (method != nullptr && entry.name == name) {
        return [&self, handler = *method](TControl& sender) { (self.*handler)(sender); };
      }
    }
    return {};
  };
  Build(className, binder);
}
