// What a form or dialog is handed by the object that owns it, in place of
// a global: the owner window and icon, the screen, the answer to its close
// and minimise requests, the modal pump and the error report.
#pragma once

#include <windows.h>

#include "ui/screen.h"
#include "ui/win32/exception_report.h"
#include "ui/win32/window.h"

class TWindowOwner : public TExceptionReport {
 public:
  virtual HWND OwnerHandle() const = 0;
  virtual HICON Icon() const = 0;
  virtual const TScreen& Screen() const = 0;

  // The user closes or minimises form; true when the owner does it for the
  // form (for the main form it ends the application, or minimises it to
  // its taskbar button).
  virtual bool CloseForm(const TWindow& form) = 0;
  virtual bool MinimizeForm(const TWindow& form) = 0;

  // Waits for one message and handles it; Terminated once the quit message
  // came.
  virtual void ProcessNextMessage() = 0;
  virtual bool Terminated() const = 0;

 protected:
  ~TWindowOwner() = default;
};
