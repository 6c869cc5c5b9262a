#include "ui/form.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/first_placement.h"
#include "ui/form_scaling.h"
#include "ui/screen.h"
#include "ui/text_convert.h"
#include "ui/ui_exceptions.h"

namespace {

constexpr NamedValue kPositions[] = {{"poDesigned", 0}, {"poDesktopCenter", 1}};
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
  const void* data = LockResource(LoadResource(nullptr, resource));
  return {static_cast<const char*>(data), SizeofResource(nullptr, resource)};
}

[[noreturn]] void ThrowMismatch(const FormObject& object, const std::string& what) {
  throw EFormDescriptionError("Form description, line " + std::to_string(object.line) + ": " +
                              object.name + " " + what);
}

}  // namespace

TForm::~TForm() {
  // The controls' windows go before the form's.
  controls_.clear();
}

void TForm::Build(std::string_view className, const Binder& binder) {
  const FormObject description = ParseFormDescription(DescriptionText(className));
  if (description.className != className) {
    ThrowMismatch(description, "is a " + description.className + ", not a " +
                                   std::string(className));
  }
  name_ = description.name;
  for (const FormProperty& property : description.properties) ApplyProperty(property);
  for (const FormObject& child : description.children) {
    controls_.push_back(MakeControl(child, binder));
  }
  ScaleToScreen();
  CreateWindowAndControls(className);
}

void TForm::ApplyProperty(const FormProperty& property) {
  const std::string_view name = property.name;
  if (font_.Apply(property) || ApplyBoundsProperty(bounds_, property)) return;
  if (name == "Caption") {
    caption_ = StringValue(property);
  } else if (name == "Color") {
    color_ = TColor::Of(property);
  } else if (name == "Position") {
    desktopCentre_ = IdentifierValue(property, kPositions) == 1;
  } else if (name == "Scaled") {
    scaled_ = BooleanValue(property);
  } else if (name == "PixelsPerInch") {
    pixelsPerInch_ = IntegerValue(property);
  } else if (name == "TextHeight") {
    textHeight_ = IntegerValue(property);
  } else if (name == "OldCreateOrder") {
    // Only when a creation event runs; the forms here have none.
    BooleanValue(property);
  } else {
    ThrowUnknownProperty(name_, property);
  }
}

std::unique_ptr<TControl> TForm::MakeControl(const FormObject& description,
                                             const Binder& binder) {
  std::unique_ptr<TControl> control;
  if (description.className == "TLabel") {
    control = std::make_unique<TLabel>(description.name);
  } else if (description.className == "TButton") {
    control = std::make_unique<TButton>(description.name);
  } else {
    ThrowMismatch(description, "is of an unknown class " + description.className);
  }
  for (const FormProperty& property : description.properties) {
    if (!control->SetProperty(property, binder.handlers)) {
      ThrowUnknownProperty(description.name, property);
    }
  }
  if (!description.children.empty()) ThrowMismatch(description, "cannot hold controls");
  if (!binder.bindField(*control)) ThrowMismatch(description, "is no field of " + name_);
  return control;
}

// At another density the font follows it; then the controls follow the
// font's real text height, so that the layout fits whichever face the
// system substitutes. At the design density nothing is scaled. The window
// keeps its outer size.
void TForm::ScaleToScreen() {
  const bool otherDensity =
      scaled_ && Screen != nullptr && Screen->PixelsPerInch() != pixelsPerInch_;
  if (otherDensity) {
    font_.Height = ScaledFontHeight(font_.Height, pixelsPerInch_, Screen->PixelsPerInch());
  }
  fontHandle_ = font_.Create();
  if (!otherDensity || textHeight_ <= 0) return;
  const int textHeight = TextHeightOf(fontHandle_.get());
  if (textHeight != textHeight_) {
    for (auto& control : controls_) control->Scale(textHeight, textHeight_);
  }
}

void TForm::CreateWindowAndControls(std::string_view className) {
  brush_.reset(CreateSolidBrush(color_.Rgb()));
  const std::wstring windowClass = WideFromUtf8(className);
  CreateHandle({windowClass.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, bounds_,
                Application->Handle(), caption_.c_str(), nullptr});
  // No icon of its own: the application's.
  const auto icon = reinterpret_cast<LPARAM>(Application->Icon());
  SendMessageW(Handle(), WM_SETICON, ICON_BIG, icon);
  SendMessageW(Handle(), WM_SETICON, ICON_SMALL, icon);
  for (auto& control : controls_) {
    control->CreateHandle(Handle(), fontHandle_.get());
    const RECT& box = control->Bounds();
    extent_.cx = std::max<LONG>(extent_.cx, box.left + box.right);
    extent_.cy = std::max<LONG>(extent_.cy, box.top + box.bottom);
  }
  UpdateScrollBars();
}

void TForm::Show(int showCommand) {
  if (!shown_ && desktopCentre_) PlaceOnDesktopCentre();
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
  if (Application->MainForm() == this) {
    Application->Terminate();
  } else {
    ShowWindow(Handle(), SW_HIDE);
  }
}

bool TForm::PreviewKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN || AnyModifierHeld()) {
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
  SetTextColor(dc, font_.Color.Rgb());
  SetBkColor(dc, color_.Rgb());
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
      if ((wParam & 0xFFF0) == SC_MINIMIZE && Application->MainForm() == this) {
        Application->Minimize();
        return 0;
      }
      break;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}
