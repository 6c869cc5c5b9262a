#include "ui/form.h"

#include <algorithm>

#include "ui/model/first_placement.h"
#include "ui/model/scaling.h"
#include "ui/screen.h"
#include "ui/ui_exceptions.h"
#include "ui/win32/font.h"
#include "ui/win32/keyboard.h"
#include "ui/win32/text_convert.h"

namespace {

constexpr int kScrollLine = 8;

// The description's text, held in the resource. Resource names are
// matched without regard to case, so "TForm1" finds "TFORM1".
std::string_view DescriptionText(std::string_view className) {
  const std::wstring name = WideFromUtf8(className);
  HRSRC resource = FindResourceW(nullptr, name.c_str(), RT_RCDATA);
  if (resource == nullptr) {
    throw EResNotFound("Resource " + std::string(className) + " not found",
                       __builtin_extract_return_addr(__builtin_return_address(0)));
  }
  HGLOBAL loaded = LoadResource(nullptr, resource);
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr) throw Exception("Cannot load resource " + std::string(className));
  return {static_cast<const char*>(data), SizeofResource(nullptr, resource)};
}

const TPublished* Find(std::initializer_list<TPublished> published, std::string_view name) {
  for (const TPublished& entry : published) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace

TForm::~TForm() {
  // The controls' windows go before the form's.
  controls_.clear();
}

void TForm::ReadDescription(std::string_view className,
                            std::initializer_list<TPublished> published) {
  std::vector<PublishedName> names;
  for (const TPublished& entry : published) names.push_back({entry.name, entry.kind});
  model_ = ReadFormModel(DescriptionText(className), className, names);
  ScaleToScreen();
  MakeControls(published);
  CreateWindowAndControls(className);
}

// The model has checked every name against the published ones.
void TForm::MakeControls(std::initializer_list<TPublished> published) {
  for (const ControlModel& model : model_.controls) {
    const TPublished& field = *Find(published, model.name);
    if (model.kind == ControlClass::Label) {
      auto label = std::make_unique<TLabel>(model);
      *field.label = label.get();
      controls_.push_back(std::move(label));
    } else {
      auto button = std::make_unique<TButton>(model);
      if (!model.onClick.empty()) button->OnClick = Find(published, model.onClick)->handler;
      *field.button = button.get();
      controls_.push_back(std::move(button));
    }
  }
}

void TForm::ScaleToScreen() {
  const bool controlsFollow = FitFontToDensity(model_, owner_.Screen().PixelsPerInch());
  fontHandle_ = CreateFontOf(model_.font);
  if (controlsFollow) FitControlsToTextHeight(model_, TextHeightOf(fontHandle_.get()));
}

void TForm::CreateWindowAndControls(std::string_view className) {
  brush_.reset(CreateSolidBrush(RgbOf(model_.color)));
  const std::wstring windowClass = WideFromUtf8(className);
  const std::wstring caption = WideFromUtf8(model_.caption);
  CreateHandle({windowClass.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, model_.bounds,
                owner_.OwnerHandle(), caption.c_str(), nullptr});
  // No icon of its own: the owner's.
  const auto icon = reinterpret_cast<LPARAM>(owner_.Icon());
  SendMessageW(Handle(), WM_SETICON, ICON_BIG, icon);
  SendMessageW(Handle(), WM_SETICON, ICON_SMALL, icon);
  for (auto& control : controls_) {
    control->CreateHandle(Handle(), fontHandle_.get());
    const Box& box = control->Bounds();
    extent_.cx = std::max<LONG>(extent_.cx, box.Right());
    extent_.cy = std::max<LONG>(extent_.cy, box.Bottom());
  }
  UpdateScrollBars();
}

void TForm::Show(int showCommand) {
  if (!shown_ && model_.desktopCentre) PlaceOnDesktopCentre();
  shown_ = true;
  ShowWindow(Handle(), showCommand);
  SetForegroundWindow(Handle());
}

void TForm::PlaceOnDesktopCentre() {
  RECT window;
  GetWindowRect(Handle(), &window);
  const ScreenPoint at = FirstPlacement(static_cast<int>(window.right - window.left),
                                        static_cast<int>(window.bottom - window.top),
                                        Screen->Monitors());
  SetWindowPos(Handle(), nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::Close() {
  if (!owner_.CloseForm(*this)) ShowWindow(Handle(), SW_HIDE);
}

bool TForm::PreviewKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN || ModifiersHeld().Any()) {
    return false;
  }
  auto* button = dynamic_cast<TButton*>(ControlOf(GetFocus()));
  if (button == nullptr) return false;
  button->Click();
  return true;
}

TControl* TForm::ControlOf(HWND window) const {
  for (const auto& control : controls_) {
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

void TForm::UpdateScrollBars() {
  SetScrollExtent(SB_HORZ, extent_.cx);
  SetScrollExtent(SB_VERT, extent_.cy);
}

// Showing or hiding a bar resizes the client area, which comes back here
// through a nested WM_SIZE that sets both pages right. So each bar reads
// the client area as it stands now: a size read before the other bar
// appeared would overwrite the nested call's page with the old one.
void TForm::SetScrollExtent(int bar, int extent) {
  RECT client;
  GetClientRect(Handle(), &client);
  const LONG page = bar == SB_HORZ ? client.right : client.bottom;
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE;
  info.nMax = extent - 1;
  info.nPage = static_cast<UINT>(std::max<LONG>(page, 0));
  SetScrollInfo(Handle(), bar, &info, TRUE);
  ScrollTo(bar, GetScrollPos(Handle(), bar));
}

void TForm::OnScroll(int bar, WORD request) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(Handle(), bar, &info);
  int position = info.nPos;
  switch (request) {
    case SB_LINEUP: position -= kScrollLine; break;
    case SB_LINEDOWN: position += kScrollLine; break;
    case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = info.nMin; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
  }
  ScrollTo(bar, position);
}

void TForm::ScrollTo(int bar, int position) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_POS;
  info.nPos = position;
  SetScrollInfo(Handle(), bar, &info, TRUE);
  position = GetScrollPos(Handle(), bar);  // as the bar's range allows
  LONG& current = bar == SB_HORZ ? scrolled_.x : scrolled_.y;
  const int delta = static_cast<int>(current) - position;
  if (delta == 0) return;
  current = position;
  ScrollWindowEx(Handle(), bar == SB_HORZ ? delta : 0, bar == SB_VERT ? delta : 0, nullptr,
                 nullptr, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

LRESULT TForm::ControlColours(HDC dc) {
  SetTextColor(dc, RgbOf(model_.font.Color));
  SetBkColor(dc, RgbOf(model_.color));
  return reinterpret_cast<LRESULT>(brush_.get());
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return EraseBackground(reinterpret_cast<HDC>(wParam), brush_.get());
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return ControlColours(reinterpret_cast<HDC>(wParam));
    case WM_COMMAND:
      if (TControl* control = ControlOf(reinterpret_cast<HWND>(lParam))) {
        control->Notify(HIWORD(wParam));
        return 0;
      }
      break;
    case WM_ACTIVATE:
      OnActivate(LOWORD(wParam) != WA_INACTIVE, HIWORD(wParam) != 0);
      return 0;
    case WM_SETFOCUS:
      FocusActiveControl();
      return 0;
    case WM_SIZE:
      UpdateScrollBars();
      break;
    case WM_HSCROLL:
      OnScroll(SB_HORZ, LOWORD(wParam));
      return 0;
    case WM_VSCROLL:
      OnScroll(SB_VERT, LOWORD(wParam));
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_MINIMIZE && owner_.MinimizeForm(*this)) return 0;
      break;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}
