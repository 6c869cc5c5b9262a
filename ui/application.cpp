/*
 * Runs the program's message loop and the hidden-looking window behind its taskbar button. The
 * first form added becomes the main form, and Run shows it and then handles messages until WM_QUIT
 * arrives. Closing or minimising the main form acts on the whole application, and commands from
 * the taskbar button come back through HandleMessage. Exceptions that escape a message are shown
 * in a box and the loop goes on. Forms must be added before Run for the main form to be shown at
 * the start.
 */
#include "ui/application.h"

#include "platform/text_convert.h"
#include "ui/model/caught_exception.h"
#include "ui/model/error_texts.h"

namespace {

HICON LoadMainIcon() {
  HICON icon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
  return icon != nullptr ? icon : LoadIconW(nullptr, IDI_APPLICATION);
}

int StartupShowCommand() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  // wShowWindow has a meaning only when the flag is set.
  return (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : SW_SHOWNORMAL;
}

bool IsMinimizedShow(int command) {
  return command == SW_SHOWMINIMIZED || command == SW_MINIMIZE || command == SW_SHOWMINNOACTIVE ||
         command == SW_FORCEMINIMIZE;
}

bool IsKeyMessage(UINT message) { return message == WM_KEYDOWN || message == WM_SYSKEYDOWN; }

}  // namespace

TApplication::TApplication(const TScreen& screen, std::function<void()> reload)
    : TWindow(static_cast<TWindowOwner&>(*this)),
      screen_(screen),
      icon_(LoadMainIcon()),
      reload_(std::move(reload)) {
  // Of no size, so that it shows nothing but the taskbar button once visible.
  const int x = screen.Width() / 2;
  const int y = screen.Height() / 2;
  CreateHandle({L"TApplication",
                WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, 0,
                Box{x, y, 0, 0}, nullptr, L"", icon_});
  // The system gives this message its number at run time, so HandleMessage compares it in an if
  // and not in the switch.
  taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
}

// The forms go first, while the application's window and other members still exist.
TApplication::~TApplication() { forms_.clear(); }

void TApplication::SetTitle(std::string_view title) {
  title_ = WideFromCp950(title);
  SetWindowTextW(Handle(), title_.c_str());
}

void TApplication::AddForm(std::unique_ptr<TForm> form) {
  // A plain pointer beside the owning list. It stays valid as the list grows, because the forms
  // themselves do not move.
  if (mainForm_ == nullptr) mainForm_ = form.get();
  forms_.push_back(std::move(form));
}

void TApplication::Run() {
  const int command = StartupShowCommand();
  if (mainForm_ != nullptr) {
    // A minimised start leaves the main form unshown, and the first Restore shows it.
    if (IsMinimizedShow(command)) {
      ShowWindow(Handle(), SW_SHOWMINNOACTIVE);
    } else {
      ShowMainForm(command == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
      // The taskbar button after the main form: the user can work in the
      // form the sooner (about a tenth of the start-up under Wine). And
      // SetWindowPos, not ShowWindow: the process's first ShowWindow may be
      // given the start-up show state in place of its own.
      SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
  }
  while (!terminated_) ProcessNextMessage();
}

void TApplication::ShowMainForm(int showCommand) {
  // Set before Show, so that a Restore arriving meanwhile does not show the form a second time.
  mainFormShown_ = true;
  mainForm_->Show(showCommand);
}

void TApplication::ProcessNextMessage() {
  MSG message;
  // 0 stands for WM_QUIT and -1 for an error, and both end the loop.
  if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
    terminated_ = true;
    return;
  }
  try {
    if (IsKeyMessage(message.message)) {
      // The top-level window sees a key before the focused control does. A key it takes is not
      // translated, so no WM_CHAR follows.
      TWindow* window = TWindow::FromHandle(GetAncestor(message.hwnd, GA_ROOT));
      if (window != nullptr && window->PreviewKey(message)) return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  } catch (...) {
    HandleException();
  }
}

void TApplication::Terminate() { PostQuitMessage(0); }

// True means that the close was handled by ending the program; for any other form the caller goes
// on itself.
bool TApplication::CloseForm(const TWindow& form) {
  if (&form != mainForm_) return false;
  Terminate();
  return true;
}

bool TApplication::MinimizeForm(const TWindow& form) {
  if (&form != mainForm_) return false;
  Minimize();
  return true;
}

void TApplication::Minimize() {
  if (IsIconic(Handle())) return;
  // Hides the forms this window owns, so that none stays on the screen while the application is
  // minimised.
  ShowOwnedPopups(Handle(), FALSE);
  ShowWindow(Handle(), SW_MINIMIZE);
}

void TApplication::Restore() {
  if (IsIconic(Handle())) ShowWindow(Handle(), SW_RESTORE);
  if (!mainFormShown_ && mainForm_ != nullptr) {
    ShowMainForm(SW_SHOWNORMAL);
    return;
  }
  // Shows again only what ShowOwnedPopups hid, so a form hidden in another way stays hidden.
  ShowOwnedPopups(Handle(), TRUE);
  ActivateLastPopup();
}

// The window the user last worked in: an open dialog, else the main form.
void TApplication::ActivateLastPopup() {
  HWND popup = GetLastActivePopup(Handle());
  if (popup == Handle() && mainForm_ != nullptr) popup = mainForm_->Handle();
  // The main form is skipped while it is disabled, as it is under a modal dialog.
  if (popup != Handle() && IsWindowVisible(popup) && IsWindowEnabled(popup)) {
    SetActiveWindow(popup);
  }
}

// Must run inside a catch handler, since CaughtException reads the exception being handled. The
// active window owns the box if there is one, else the application's window does.
void TApplication::HandleException() {
  const TCaughtException caught = CaughtException();
  if (caught.silent) return;
  const std::wstring message = caught.known ? WideFromCp950(caught.message) : L"Unknown exception";
  HWND owner = GetActiveWindow();
  MessageBoxW(owner != nullptr ? owner : Handle(), ReportedMessage(message).c_str(), title_.c_str(),
              MB_OK | MB_ICONERROR);
}

void TApplication::ReportException() noexcept {
  try {
    HandleException();
  } catch (...) {
    // Nothing is left to report with; the loop goes on.
  }
}

LRESULT TApplication::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if ((message == WM_WININICHANGE || message == taskbarCreated_) && ReloadOnSettingsChange) {
    reload_();
  }
  switch (message) {
    case WM_SYSCOMMAND:
      // The system uses the low four bits of the command itself: 0xF122 has to be read as
      // SC_RESTORE, 0xF120.
      switch (wParam & 0xFFF0) {
        case SC_MINIMIZE: Minimize(); return 0;
        case SC_RESTORE: Restore(); return 0;
      }
      break;
    case WM_CLOSE:
      // The main form decides about closing. Returning 0 keeps the default handling from
      // destroying this window.
      if (mainForm_ != nullptr) mainForm_->Close();
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(Handle())) ActivateLastPopup();
      return 0;
    case WM_QUERYENDSESSION: return TRUE;
    case WM_ENDSESSION:
      // wParam is 0 when the log-off was called off, and the program then runs on.
      if (wParam != 0) Terminate();
      return 0;
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}
