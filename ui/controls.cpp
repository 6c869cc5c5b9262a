#include "ui/controls.h"

#include "platform/text_convert.h"
#include "ui/win32/child_window.h"
#include "ui/win32/font.h"

namespace {

// A click soon after the last one is a double click to the system, which a
// button with BS_NOTIFY reports as BN_DOUBLECLICKED instead of pressing. The
// user meant a second press: the button takes it as the press it is.
LRESULT CALLBACK PressOnDoubleClick(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR, DWORD_PTR) {
  if (message == WM_LBUTTONDBLCLK) message = WM_LBUTTONDOWN;
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

TControl::~TControl() {
  if (handle_ != nullptr) DestroyWindow(handle_);
}

void TControl::Notify(WORD) {}

bool TControl::CanFocus() const { return false; }

void TControl::CreateChild(const wchar_t* className, DWORD style, HWND parent, HFONT font) {
  handle_ = CreateChildWindow(className, WideFromUtf8(model_.caption).c_str(), style, model_.bounds,
                              parent, font);
}

void TLabel::CreateHandle(HWND parent, HFONT parentFont) {
  CreateChild(L"STATIC", SS_LEFTNOWORDWRAP, parent, parentFont);
}

void TButton::CreateHandle(HWND parent, HFONT parentFont) {
  if (!Model().parentFont) ownFont_ = CreateFontOf(Model().font);
  CreateChild(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY, parent,
              Model().parentFont ? parentFont : ownFont_.get());
  pressOnDoubleClick_ = WindowSubclass(Handle(), &PressOnDoubleClick);
}

void TButton::Notify(WORD code) {
  switch (code) {
    case BN_CLICKED: Click(); break;
    case BN_SETFOCUS: SendMessageW(Handle(), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE); break;
    case BN_KILLFOCUS: SendMessageW(Handle(), BM_SETSTYLE, BS_PUSHBUTTON, TRUE); break;
  }
}

bool TButton::CanFocus() const { return true; }

void TButton::Click() {
  if (OnClick) OnClick(*this);
}
