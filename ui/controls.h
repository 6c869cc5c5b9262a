// The controls a form holds: a label and a push button, each a real child
// window of the system's STATIC or BUTTON class, built from its model.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "ui/model/form_model.h"
#include "ui/win32/handles.h"

class TControl;
using TNotifyEvent = std::function<void(TControl& sender)>;

class TControl {
 public:
  explicit TControl(const ControlModel& model) : model_(model) {}
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  virtual ~TControl();

  const std::string& Name() const { return model_.name; }
  HWND Handle() const { return handle_; }
  // Relative to the form's unscrolled client area.
  const Box& Bounds() const { return model_.bounds; }

  // Creates the child window in parent, which has parentFont.
  virtual void CreateHandle(HWND parent, HFONT parentFont) = 0;
  // A WM_COMMAND notification from the control's window.
  virtual void Notify(WORD code);
  virtual bool CanFocus() const;

 protected:
  const ControlModel& Model() const { return model_; }
  void CreateChild(const wchar_t* className, DWORD style, HWND parent, HFONT font);

 private:
  ControlModel model_;
  HWND handle_ = nullptr;
};

// Text on one line at the top left of a fixed box, cut off at its edges.
class TLabel : public TControl {
 public:
  using TControl::TControl;
  void CreateHandle(HWND parent, HFONT parentFont) override;
};

// A push button, drawn as the default button while it has the focus.
class TButton : public TControl {
 public:
  using TControl::TControl;
  void CreateHandle(HWND parent, HFONT parentFont) override;
  void Notify(WORD code) override;
  bool CanFocus() const override;

  TNotifyEvent OnClick;
  // Runs OnClick, as a press of the button does.
  void Click();

 private:
  UniqueFont ownFont_;
  WindowSubclass pressOnDoubleClick_;
};
