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
#include <vector>

#include "ui/window.h"

class TForm;

class TApplication : public TWindow {
 public:
  // Creates the window with the icon "MAINICON" (the system's application
  // icon where there is none) and registers "TaskbarCreated".
  TApplication();
  ~TApplication() override;

  // The title in code page 950: the taskbar button and Alt+Tab show it.
  void SetTitle(std::string_view title);
  const std::wstring& Title() const { return title_; }
  HICON Icon() const { return icon_; }

  // While on, WM_WININICHANGE and "TaskbarCreated" call the reload first.
  bool ReloadOnSettingsChange = true;
  void SetSettingsReload(std::function<void()> reload) { reload_ = std::move(reload); }

  // Makes a form owned by the application; the first becomes the main form.
  template <class Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    reference = form.get();
    AddForm(std::move(form));
  }
  TForm* MainForm() const { return mainForm_; }

  // Shows the main form in the show state the process was started with and
  // runs the message loop until the quit message.
  void Run();
  // Waits for one message and handles it; on the quit message, Terminated.
  void ProcessNextMessage();
  bool Terminated() const { return terminated_; }
  void Terminate();

  // The application as its taskbar button alone, and back.
  void Minimize();
  void Restore();

  // Reports the exception being handled: EAbort silently, any other in an
  // error box captioned with the title. Call only inside a catch block.
  void HandleException();
  // HandleException of the running application, for the window procedures.
  static void ReportEscapedException() noexcept;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void AddForm(std::unique_ptr<TForm> form);
  void ShowMainForm(int showCommand);
  void ActivateLastPopup();

  std::wstring title_;
  HICON icon_;
  UINT taskbarCreated_ = 0;
  std::function<void()> reload_;
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* mainForm_ = nullptr;
  bool mainFormShown_ = false;
  bool terminated_ = false;
};

// The one application object, while it exists.
extern TApplication* Application;
