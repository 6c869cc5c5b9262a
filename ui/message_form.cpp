/*
 * Shows a message with an icon and an OK button and holds the caller until it is dismissed. The
 * constructor creates an empty window, measures the text in it, then sizes it and adds the
 * controls, so ShowModal finds the final size to centre. ShowModal pumps messages through the
 * owner until modalResult_ is no longer 0. Keys arrive through PreviewKey and the button and close
 * box through HandleMessage; they only set that result, and the loop does the leaving.
 */
#include "ui/message_form.h"

#include "platform/text_convert.h"
#include "ui/model/message_copy_text.h"
#include "ui/model/message_layout.h"
#include "ui/model/scaling.h"
#include "ui/screen.h"
#include "ui/win32/child_window.h"
#include "ui/win32/clipboard.h"
#include "ui/win32/disabled_windows.h"
#include "ui/win32/font.h"
#include "ui/win32/keyboard.h"
#include "ui/win32/window_place.h"

namespace {

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;
const wchar_t kOkCaption[] = L"OK";

// The desktop's message font, or the default 8-point font where the system
// does not tell it or cannot make it.
UniqueFont MessageFont(const TScreen& screen) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0)) {
    UniqueFont font(CreateFontIndirectW(&metrics.lfMessageFont));
    if (font) return font;
  }
  TFont fallback;
  // Negative asks for character height rather than cell height. Eight points at 144 pixels per
  // inch, with 72 points to the inch, give -16.
  fallback.Height = -ScaleBy(8, screen.PixelsPerInch(), 72);
  return CreateFontOf(fallback);
}

}  // namespace

int MessageDlg(TWindowOwner& owner, std::string_view message, TMsgDlgType type) {
  TMessageForm form(owner, type, WideFromCp950(message));
  return form.ShowModal();
}

TMessageForm::TMessageForm(TWindowOwner& owner, TMsgDlgType type, std::wstring message)
    : TWindow(owner),
      owner_(owner),
      caption_(type == TMsgDlgType::mtInformation ? L"Information" : L"Error"),
      message_(std::move(message)),
      font_(MessageFont(owner.Screen())) {
  // The box is empty because the size depends on text that is measured in this window's own device
  // context.
  CreateHandle(
      {L"TMessageForm", kStyle, kExStyle, Box{}, owner.OwnerHandle(), caption_.c_str(), nullptr});
  CreateControls(type == TMsgDlgType::mtInformation ? IDI_ASTERISK : IDI_HAND);
}

void TMessageForm::CreateControls(const wchar_t* icon) {
  TEXTMETRICW metrics{};
  SIZE alphabet{};
  // Wrapped, tabs expanded, at half the primary screen's width.
  RECT text{0, 0, owner_.Screen().Width() / 2, 0};
  {
    DeviceContext dc(Handle());
    SelectedObject selected(dc, font_.get());
    GetTextMetricsW(dc, &metrics);
    GetTextExtentPoint32W(dc, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52,
                          &alphabet);
    // DT_CALCRECT draws nothing but writes the needed width and height into text. DT_NOPREFIX
    // measures an ampersand as a character, matching the label's SS_NOPREFIX.
    DrawTextW(dc, message_.c_str(), static_cast<int>(message_.size()), &text,
              DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  }

  // The third argument is the average letter width, rounded: 52 letters measuring 338 pixels give
  // 338 / 26 = 13, then (13 + 1) / 2 = 7 for an average of 6.5.
  const MessageLayout layout =
      LayOutMessageDialog(text.right, text.bottom, (alphabet.cx / 26 + 1) / 2, metrics.tmHeight);
  RECT frame{0, 0, layout.clientWidth, layout.clientHeight};
  // Grows the client size to the whole window's; the styles must be those the window was created
  // with, or the client area would miss the layout.
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

  // The icon is drawn at the layout's size, whatever size the system's standard icon has.
  image_ = CreateChildWindow(L"STATIC", nullptr, SS_ICON | SS_REALSIZECONTROL, layout.icon,
                             Handle(), font_.get());
  SendMessageW(image_, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, icon)), 0);
  label_ = CreateChildWindow(L"STATIC", message_.c_str(), SS_LEFT | SS_NOPREFIX, layout.text,
                             Handle(), font_.get());
  ok_ = CreateChildWindow(L"BUTTON", kOkCaption, WS_TABSTOP | BS_DEFPUSHBUTTON, layout.button,
                          Handle(), font_.get());
}

int TMessageForm::ShowModal() {
  // Read before the dialog is shown, since showing it makes it the active window.
  const HWND previous = GetActiveWindow();
  PlaceOnMonitorOf(previous);
  {
    DisabledWindows others(Handle());
    ShowWindow(Handle(), SW_SHOWNORMAL);
    SetFocus(ok_);
    while (modalResult_ == 0) {
      owner_.ProcessNextMessage();
      // Checked after each message, so an ending application turns even a result of mrOk just set
      // into mrCancel.
      if (owner_.Terminated()) modalResult_ = mrCancel;
    }
    // The other windows come back before this one goes, so that activation
    // does not pass to another program.
  }
  ShowWindow(Handle(), SW_HIDE);
  // The window may have been destroyed while the loop ran, so its handle is tested before use.
  if (previous != nullptr && IsWindow(previous)) SetActiveWindow(previous);
  return modalResult_;
}

void TMessageForm::PlaceOnMonitorOf(HWND active) {
  const ScreenRect window = WindowRectOf(Handle());
  MoveWindowTo(Handle(), CentredIn(owner_.Screen().MonitorOf(active), window.right - window.left,
                                   window.bottom - window.top));
}

bool TMessageForm::PreviewKey(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  const HeldModifiers held = ModifiersHeld();
  const bool control = held.control;
  // Kept apart from Ctrl because the copy key needs Ctrl alone: Ctrl+Shift+C and Ctrl+Alt+C are
  // not taken, nor is Enter with any of the three.
  const bool shiftOrAlt = held.shift || held.alt;
  switch (message.wParam) {
    case VK_RETURN:
    case VK_ESCAPE:  // OK is the cancel button too
      if (control || shiftOrAlt) return false;
      modalResult_ = mrOk;
      return true;
    case 'C':
      if (!control || shiftOrAlt) return false;
      CopyToClipboard();
      return true;
  }
  return false;
}

void TMessageForm::CopyToClipboard() const {
  MessageBeep(0);
  PutTextOnClipboard(MessageCopyText(caption_, message_, {kOkCaption}));
}

LRESULT TMessageForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // The button also sends its notifications as WM_COMMAND, so both the sender and the code
      // must match.
      if (reinterpret_cast<HWND>(lParam) == ok_ && HIWORD(wParam) == BN_CLICKED) {
        modalResult_ = mrOk;
        return 0;
      }
      break;
    // Only records the result; the window must outlive the loop, as ShowModal still has to hide
    // it.
    case WM_CLOSE: modalResult_ = mrCancel; return 0;
    case WM_ACTIVATE:
      // Coming back to the dialog puts the focus on the button again; the default handling would
      // give it to the dialog window.
      if (LOWORD(wParam) != WA_INACTIVE) SetFocus(ok_);
      return 0;
    case WM_ERASEBKGND:
      return EraseBackground(reinterpret_cast<HDC>(wParam), GetSysColorBrush(COLOR_BTNFACE));
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}
