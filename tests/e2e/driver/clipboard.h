#pragma once
// The system clipboard, read and held as another program would.

#include <windows.h>

#include <optional>
#include <string>

namespace e2e {

// The clipboard's text in the system's ANSI code page (CF_TEXT) and in
// UTF-16 (CF_UNICODETEXT); nothing when the clipboard holds no such format.
std::optional<std::string> ClipboardAnsiText();
std::optional<std::wstring> ClipboardWideText();

// Replaces the clipboard's content with `text`, to see later whether it was overwritten.
void PutClipboardText(const std::wstring& text);

// Keeps the clipboard open for its lifetime. It opens it with a window of its
// own: under Wine another program's OpenClipboard(NULL) succeeds against a
// holder that opened it with no window.
class ClipboardHold {
 public:
  ClipboardHold();
  ~ClipboardHold();
  ClipboardHold(const ClipboardHold&) = delete;
  ClipboardHold& operator=(const ClipboardHold&) = delete;

  bool Holding() const { return holding_; }

 private:
  HWND window_ = nullptr;
  bool holding_ = false;
};

}  // namespace e2e
