/*
 * Builds a window with child controls from a stored description and then runs it. ReadDescription
 * works in a fixed order: model, scaling, control objects, the window, then the controls' windows
 * and the scroller. From then on messages enter through HandleMessage, which hands notifications
 * to the control they came from, paints with the form's one brush and steers the focus through
 * focused_. Closing and minimising are offered to the owner first; only when it declines is the
 * form hidden or the default minimising done.
 */
#include "ui/form.h"

#include <algorithm>

#include "base/exception.h"
#include "platform/text_convert.h"
#include "ui/model/first_placement.h"
#include "ui/model/scaling.h"
#include "ui/screen.h"
#include "ui/win32/font.h"
#include "ui/win32/keyboard.h"
#include "ui/win32/resource.h"
#include "ui/win32/window_place.h"

TForm::~TForm() {
  // The controls' windows go before the form's.
  controls_.clear();
}

void TForm::ReadDescription(std::string_view className,
                            std::initializer_list<TPublished> published) {
  model_ = ReadFormModel(RawDataResource(className), className, PublishedNames(published));
  // Must come before the controls are made: each control keeps its own copy of its model, so later
  // scaling would not reach it.
  ScaleToScreen();
  MakePublishedControls(model_, published, controls_);
  CreateWindowAndControls(className);
}

void TForm::ScaleToScreen() {
  const bool controlsFollow = FitFontToDensity(model_, owner_.Screen().PixelsPerInch());
  fontHandle_ = CreateFontOf(model_.font);
  // Measures the font really created, so the font has to be fitted to the density and made first.
  if (controlsFollow) FitControlsToTextHeight(model_, TextHeightOf(fontHandle_.get()));
}

void TForm::CreateWindowAndControls(std::string_view className) {
  // Made before the window, because erasing the background and colouring the controls both use it.
  brush_.reset(CreateSolidBrush(RgbOf(model_.color)));
  if (!brush_) throw Exception("Cannot create brush");
  const std::wstring windowClass = WideFromUtf8(className);
  const std::wstring caption = WideFromUtf8(model_.caption);
  CreateHandle({windowClass.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, model_.bounds,
                owner_.OwnerHandle(), caption.c_str(), nullptr});
  // No icon of its own: the owner's.
  const auto icon = reinterpret_cast<LPARAM>(owner_.Icon());
  SendMessageW(Handle(), WM_SETICON, ICON_BIG, icon);
  SendMessageW(Handle(), WM_SETICON, ICON_SMALL, icon);
  int right = 0, bottom = 0;
  for (auto& control : controls_) {
    control->CreateHandle(Handle(), fontHandle_.get());
    // Keeps the furthest edges: controls ending at 120 and 200 give a right of 200. A form without
    // controls gives 0 for both.
    right = std::max(right, control->Bounds().Right());
    bottom = std::max(bottom, control->Bounds().Bottom());
  }
  scroller_.emplace(Handle(), right, bottom);
  // Not from the scroller's constructor: a bar shown here comes back
  // through a nested WM_SIZE, which must find the scroller made.
  scroller_->Update();
}

void TForm::Show(int showCommand) {
  // Only the first showing centres the form; hidden and shown again, it stays where the user left
  // it.
  if (!shown_ && model_.desktopCentre) PlaceOnDesktopCentre();
  shown_ = true;
  ShowWindow(Handle(), showCommand);
  SetForegroundWindow(Handle());
}

void TForm::PlaceOnDesktopCentre() {
  const ScreenRect window = WindowRectOf(Handle());
  MoveWindowTo(Handle(), FirstPlacement(window.right - window.left, window.bottom - window.top,
                                        owner_.Screen().Monitors()));
}

void TForm::Close() {
  if (!owner_.CloseForm(*this)) ShowWindow(Handle(), SW_HIDE);
}

bool TForm::PreviewKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN || ModifiersHeld().Any()) {
    return false;
  }
  // With the focus on none of this form's controls ControlOf gives null, which the cast passes on,
  // so Enter is then not taken.
  auto* button = dynamic_cast<TButton*>(ControlOf(GetFocus()));
  if (button == nullptr) return false;
  button->Click();
  return true;
}

TControl* TForm::ControlOf(HWND window) const {
  for (const auto& control : controls_) {
    // A control whose window is not yet created has a null handle, so a null window must not be
    // allowed to match it.
    if (window != nullptr && control->Handle() == window) return control.get();
  }
  return nullptr;
}

// The focus leaves with the window and comes back to the same control.
void TForm::OnActivate(bool active, bool minimised) {
  if (!active) {
    RememberFocus();
  } else if (!minimised) {
    FocusActiveControl();
  }
}

void TForm::RememberFocus() {
  HWND focus = GetFocus();
  // Focus on anything but a control, such as the form itself, leaves the earlier choice standing.
  if (ControlOf(focus) != nullptr) focused_ = focus;
}

// The control that had the focus, or else the first that can take it.
void TForm::FocusActiveControl() {
  if (focused_ == nullptr) {
    auto first = std::find_if(controls_.begin(), controls_.end(),
                              [](const auto& control) { return control->CanFocus(); });
    if (first != controls_.end()) focused_ = (*first)->Handle();
  }
  if (focused_ != nullptr) SetFocus(focused_);
}

LRESULT TForm::ControlColours(HDC dc) {
  SetTextColor(dc, RgbOf(model_.font.Color));
  SetBkColor(dc, RgbOf(model_.color));
  // The system only borrows the brush; the form still owns it and must keep it while its controls
  // paint.
  return reinterpret_cast<LRESULT>(brush_.get());
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: return EraseBackground(reinterpret_cast<HDC>(wParam), brush_.get());
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return ControlColours(reinterpret_cast<HDC>(wParam));
    case WM_COMMAND:
      if (TControl* control = ControlOf(reinterpret_cast<HWND>(lParam))) {
        control->Notify(HIWORD(wParam));
        return 0;
      }
      break;
    // Returns without the default handling, which would put the focus on the form itself.
    case WM_ACTIVATE: OnActivate(LOWORD(wParam) != WA_INACTIVE, HIWORD(wParam) != 0); return 0;
    case WM_SETFOCUS: FocusActiveControl(); return 0;
    case WM_SIZE:
      if (scroller_) scroller_->Update();  // not yet at the window's first WM_SIZE
      break;
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (!scroller_) break;
      scroller_->OnScroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
      return 0;
    case WM_SYSCOMMAND:
      // The system uses the low four bits itself, so they are masked off: 0xF022 still compares
      // equal to SC_MINIMIZE, 0xF020.
      if ((wParam & 0xFFF0) == SC_MINIMIZE && owner_.MinimizeForm(*this)) return 0;
      break;
    // Returning 0 keeps the default handling from destroying the window.
    case WM_CLOSE: Close(); return 0;
    case WM_QUERYENDSESSION: return TRUE;
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}
