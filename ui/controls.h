// The controls a form description can hold: a label and a push button, each
// a real child window of the system's STATIC or BUTTON class.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "ui/font.h"
#include "ui/form_description.h"

class TControl;
using TNotifyEvent = std::function<void(TControl& sender)>;
// Finds the form's handler of a name; an empty event when it has none.
using THandlerLookup = std::function<TNotifyEvent(std::string_view name)>;

class TControl {
 public:
  explicit TControl(std::string name) : name_(std::move(name)) {}
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  virtual ~TControl();

  const std::string& Name() const { return name_; }
  HWND Handle() const { return handle_; }
  // Left, top, width and height, relative to the form's unscrolled client area.
  const RECT& Bounds() const { return bounds_; }

  // Applies one property of the description; false when the control has none
  // of that name.
  virtual bool SetProperty(const FormProperty& property, const THandlerLookup& handlers);
  // Scales the position and size, and an own font, by numerator / denominator.
  virtual void Scale(int numerator, int denominator);
  // Creates the child window in parent, which has parentFont.
  virtual void CreateHandle(HWND parent, HFONT parentFont) = 0;
  // A WM_COMMAND notification from the control's window.
  virtual void Notify(WORD code);
  virtual bool CanFocus() const;

 protected:
  void CreateChild(const wchar_t* className, DWORD style, HWND parent,
                   const std::wstring& caption, HFONT font);

 private:
  std::string name_;
  RECT bounds_{};
  HWND handle_ = nullptr;
};

// Text on one line at the top left of a fixed box, cut off at its edges.
class TLabel : public TControl {
 public:
  using TControl::TControl;
  bool SetProperty(const FormProperty& property, const THandlerLookup& handlers) override;
  void CreateHandle(HWND parent, HFONT parentFont) override;

 private:
  std::wstring caption_;
};

// A push button, drawn as the default button while it has the focus.
class TButton : public TControl {
 public:
  using TControl::TControl;
  bool SetProperty(const FormProperty& property, const THandlerLookup& handlers) override;
  void Scale(int numerator, int denominator) override;
  void CreateHandle(HWND parent, HFONT parentFont) override;
  void Notify(WORD code) override;
  bool CanFocus() const override;

  // Runs OnClick, as a press of the button does.
  void Click();

 private:
  std::wstring caption_;
  TFont font_;
  bool parentFont_ = true;
  UniqueFont ownFont_;
  TNotifyEvent onClick_;
};
