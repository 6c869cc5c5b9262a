/*
 * Reads, replaces and holds the system clipboard, with each open going through one retrying
 * helper. Both text readers share a template that differs only in character type and format.
 */
#include "clipboard.h"

#include <cstring>

#include "waiting.h"

namespace e2e {
namespace {

// The program under test may hold the clipboard for a moment while it copies.
bool OpenClipboardSoon(HWND owner) {
  return WaitUntil([&] { return OpenClipboard(owner) != FALSE; });
}

template <class Char>
std::optional<std::basic_string<Char>> ClipboardText(UINT format) {
  if (!OpenClipboardSoon(nullptr)) return {};
  std::optional<std::basic_string<Char>> text;
  // The handle stays the clipboard's property, so the text is copied out before closing and the
  // handle is never freed here.
  if (HANDLE data = GetClipboardData(format)) {
    if (const auto* chars = static_cast<const Char*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

}  // namespace

std::optional<std::string> ClipboardAnsiText() { return ClipboardText<char>(CF_TEXT); }

std::optional<std::wstring> ClipboardWideText() { return ClipboardText<wchar_t>(CF_UNICODETEXT); }

void PutClipboardText(const std::wstring& text) {
  if (!OpenClipboardSoon(nullptr)) return;
  EmptyClipboard();
  // Counts the terminating NUL: "abc" needs (3 + 1) * 2 = 8 bytes.
  const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    std::memcpy(GlobalLock(block), text.c_str(), bytes);
    GlobalUnlock(block);
    // Once this succeeds the system owns the block; only a refused block is still ours to free.
    if (!SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);
  }
  CloseClipboard();
}

ClipboardHold::ClipboardHold() {
  window_ = CreateWindowExW(0, L"STATIC", L"clipboard holder", WS_POPUP, 0, 0, 0, 0, nullptr,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
  holding_ = window_ && OpenClipboardSoon(window_);
}

ClipboardHold::~ClipboardHold() {
  // Closes only what the constructor opened, and does so while the owner window still exists.
  if (holding_) CloseClipboard();
  if (window_) DestroyWindow(window_);
}

}  // namespace e2e
