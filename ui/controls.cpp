#include "ui/controls.h"

#include "ui/form_scaling.h"
#include "ui/form_values.h"

namespace {

WNDPROC systemButtonProc = nullptr;

// A click soon after the last one is a double click to the system, which a
// button with BS_NOTIFY reports as BN_DOUBLECLICKED instead of pressing. The
// user meant a second press: the button takes it as the press it is.
LRESULT CALLBACK PressOnDoubleClick(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDBLCLK) message = WM_LBUTTONDOWN;
  return CallWindowProcW(systemButtonProc, window, message, wParam, lParam);
}

}  // namespace

TControl::~TControl() {
  if (handle_ != nullptr) DestroyWindow(handle_);
}

bool TControl::SetProperty(const FormProperty& property, const THandlerLookup&) {
  return ApplyBoundsProperty(bounds_, property);
}

void TControl::Scale(int numerator, int denominator) {
  bounds_.left = ScaleBy(bounds_.left, numerator, denominator);
  bounds_.top = ScaleBy(bounds_.top, numerator, denominator);
  bounds_.right = ScaleBy(bounds_.right, numerator, denominator);
  bounds_.bottom = ScaleBy(bounds_.bottom, numerator, denominator);
}

void TControl::Notify(WORD) {}

bool TControl::CanFocus() const { return false; }

void TControl::CreateChild(const wchar_t* className, DWORD style, HWND parent,
                           const std::wstring& caption, HFONT font) {
  handle_ = CreateWindowExW(0, className, caption.c_str(), WS_CHILD | WS_VISIBLE | style,
                            bounds_.left, bounds_.top, bounds_.right, bounds_.bottom, parent,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
  if (handle_ == nullptr) throw Exception("Cannot create window");
  SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

bool TLabel::SetProperty(const FormProperty& property, const THandlerLookup& handlers) {
  if (property.name == "Caption") {
    caption_ = StringValue(property);
  } else if (property.name == "AutoSize") {
    // The box is always the one described; a box that follows its text is
    // not built.
    if (BooleanValue(property)) ThrowBadValue(property, "False");
  } else {
    return TControl::SetProperty(property, handlers);
  }
  return true;
}

void TLabel::CreateHandle(HWND parent, HFONT parentFont) {
  CreateChild(L"STATIC", SS_LEFTNOWORDWRAP, parent, caption_, parentFont);
}

bool TButton::SetProperty(const FormProperty& property, const THandlerLookup& handlers) {
  const std::string_view name = property.name;
  if (name == "Caption") {
    caption_ = StringValue(property);
  } else if (font_.Apply(property)) {
    parentFont_ = false;
  } else if (name == "ParentFont") {
    parentFont_ = BooleanValue(property);
  } else if (name == "TabOrder") {
    // Controls are made in the order described, which is their tab order.
    IntegerValue(property);
  } else if (name == "OnClick") {
    onClick_ = handlers(IdentifierValue(property));
    if (!onClick_) ThrowBadValue(property, "a handler of the form");
  } else {
    return TControl::SetProperty(property, handlers);
  }
  return true;
}

void TButton::Scale(int numerator, int denominator) {
  TControl::Scale(numerator, denominator);
  font_.Height = ScaleBy(font_.Height, numerator, denominator);
}

void TButton::CreateHandle(HWND parent, HFONT parentFont) {
  if (!parentFont_) ownFont_ = font_.Create();
  CreateChild(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY, parent, caption_,
              parentFont_ ? parentFont : ownFont_.get());
  systemButtonProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
      Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PressOnDoubleClick)));
}

void TButton::Notify(WORD code) {
  switch (code) {
    case BN_CLICKED:
      Click();
      break;
    case BN_SETFOCUS:
      SendMessageW(Handle(), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
      break;
    case BN_KILLFOCUS:
      SendMessageW(Handle(), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
      break;
  }
}

bool TButton::CanFocus() const { return true; }

void TButton::Click() {
  if (onClick_) onClick_(*this);
}
