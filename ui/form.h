// A form built from its stored description: the raw-data resource named
// after the form's class (TForm1 reads "TFORM1"). The description's controls
// and event handlers are bound to the derived form's members by name,
// through a small table the derived form gives:
//
//   TForm1::TForm1(TWindowOwner& owner) : TForm(owner) {
//     ReadDescription("TForm1", {{"Label1", Label1},
//                                {"Button1Click", [this](TControl& s) { Button1Click(s); }}});
//   }
#pragma once

#include <windows.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls.h"
#include "ui/model/form_model.h"
#include "ui/published.h"
#include "ui/scroller.h"
#include "ui/win32/handles.h"
#include "ui/win32/window.h"
#include "ui/window_owner.h"

class TForm : public TWindow {
 public:
  ~TForm() override;

  // Shows the window as ShowWindow's command asks and activates it; the
  // first showing first places it as its Position says.
  void Show(int showCommand);
  // The owner closes the form (the main form ends the application), or
  // else it is hidden.
  void Close();

  // Enter, with no Shift, Ctrl or Alt, presses the button with the focus.
  bool PreviewKey(const MSG& message) override;

 protected:
  explicit TForm(TWindowOwner& owner) : TWindow(owner), owner_(owner) {}

  TWindowOwner& Owner() const { return owner_; }

  // Builds the form, hidden; throws EResNotFound without the resource and
  // EFormDescriptionError for a description that does not fit the form.
  void ReadDescription(std::string_view className, std::initializer_list<TPublished> published);

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void ScaleToScreen();
  void CreateWindowAndControls(std::string_view className);
  void PlaceOnDesktopCentre();
  TControl* ControlOf(HWND window) const;
  void OnActivate(bool active, bool minimised);
  void RememberFocus();
  void FocusActiveControl();
  LRESULT ControlColours(HDC dc);

  TWindowOwner& owner_;
  FormModel model_;
  UniqueFont fontHandle_;
  UniqueBrush brush_;
  std::vector<std::unique_ptr<TControl>> controls_;
  HWND focused_ = nullptr;
  std::optional<TScroller> scroller_;  // once the window and its controls exist
  bool shown_ = false;
};
