// The modal message dialog: an icon of its type, the message beside it and
// one OK button, owned by the application window.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "ui/win32/handles.h"
#include "ui/win32/window.h"
#include "ui/window_owner.h"

enum class TMsgDlgType { mtInformation, mtError };

inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

// Shows message (code page 950) in a message dialog of type, owned by
// owner, and returns when the user dismisses it: mrOk by the button, Enter
// or Escape; mrCancel by closing, or when the application is told to end.
int MessageDlg(TWindowOwner& owner, std::string_view message, TMsgDlgType type);

class TMessageForm : public TWindow {
 public:
  TMessageForm(TWindowOwner& owner, TMsgDlgType type, std::wstring message);

  // Centred on the active window's monitor, with every other window of the
  // thread disabled while it is open; returns the modal result.
  int ShowModal();

  // Enter and Escape press OK; Ctrl+C copies the dialog's text.
  bool PreviewKey(const MSG& message) override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void CreateControls(const wchar_t* icon);
  void PlaceOnMonitorOf(HWND active);
  void CopyToClipboard() const;

  TWindowOwner& owner_;
  std::wstring caption_;
  std::wstring message_;
  UniqueFont font_;
  HWND image_ = nullptr;
  HWND label_ = nullptr;
  HWND ok_ = nullptr;
  int modalResult_ = 0;
};
