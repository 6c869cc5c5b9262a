// The application object: the hidden top-level window that carries the
// title and the taskbar button and owns every form and dialog, the message
// loop, the settings-change step and the error report for exceptions that
// escape a handler.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/form.h"
#include "ui/screen.h"
#include "ui/win32/window.h"
#include "ui/window_owner.h"

// The owner comes first: the window is handed it while being built.
class TApplication : public TWindowOwner, public TWindow {
 public:
  // Creates the window with the icon "MAINICON" (the system's application
  // icon where there is none) and registers "TaskbarCreated". reload is the
  // settings-change step's load.
  TApplication(const TScreen& screen, std::function<void()> reload);
  ~TApplication() override;

  // The title in code page 950: the taskbar button and Alt+Tab show it.
  void SetTitle(std::string_view title);

  // While on, WM_WININICHANGE and "TaskbarCreated" call the reload first.
  bool ReloadOnSettingsChange = true;

  // Makes a form owned by the application, handed the arguments after its
  // owner; the first becomes the main form.
  template <class Form, class... Arguments>
  void CreateForm(Form*& reference, Arguments&&... arguments) {
    auto form = std::make_unique<Form>(*this, std::forward<Arguments>(arguments)...);
    reference = form.get();
    AddForm(std::move(form));
  }

  // Shows the main form in the show state the process was started with and
  // runs the message loop until the quit message.
  void Run();
  void Terminate();

  // The application as its taskbar button alone, and back.
  void Minimize();
  void Restore();

  // Reports the exception being handled: EAbort silently, any other in an
  // error box captioned with the title. Call only inside a catch block.
  void HandleException();

  // What the application's forms and dialogs are handed.
  HWND OwnerHandle() const override { return Handle(); }
  HICON Icon() const override { return icon_; }
  const TScreen& Screen() const override { return screen_; }
  bool CloseForm(const TWindow& form) override;
  bool MinimizeForm(const TWindow& form) override;
  void ProcessNextMessage() override;
  bool Terminated() const override { return terminated_; }
  void ReportException() noexcept override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void AddForm(std::unique_ptr<TForm> form);
  void ShowMainForm(int showCommand);
  void ActivateLastPopup();

  const TScreen& screen_;
  std::wstring title_;
  HICON icon_;
  UINT taskbarCreated_ = 0;
  const std::function<void()> reload_;
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* mainForm_ = nullptr;
  bool mainFormShown_ = false;
  bool terminated_ = false;
};
