#include "ui/win32/clipboard.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "base/exception.h"
#include "platform/text_convert.h"
#include "ui/win32/handles.h"

namespace {

// A movable block holding bytes and a terminating zero of charSize bytes.
UniqueGlobal GlobalCopy(const void* bytes, std::size_t size, std::size_t charSize) {
  UniqueGlobal block(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size + charSize));
  if (!block) throw std::bad_alloc();
  void* const locked = GlobalLock(block.get());
  if (locked == nullptr) throw std::bad_alloc();  // a block just made, but nowhere to write it
  std::memcpy(locked, bytes, size);
  GlobalUnlock(block.get());
  return block;
}

void SetClipboardBlock(UINT format, UniqueGlobal block) {
  // On success the clipboard owns the block.
  if (SetClipboardData(format, block.get()) != nullptr) block.release();
}

class OpenedClipboard {
 public:
  OpenedClipboard() {
    if (!OpenClipboard(nullptr)) throw Exception("Cannot open clipboard");
  }
  ~OpenedClipboard() { CloseClipboard(); }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
};

}  // namespace

void PutTextOnClipboard(std::wstring_view text) {
  const std::string ansi = AnsiFromWide(text);
  UniqueGlobal ansiBlock = GlobalCopy(ansi.data(), ansi.size(), 1);
  UniqueGlobal wideBlock = GlobalCopy(text.data(), text.size() * sizeof(wchar_t), sizeof(wchar_t));
  OpenedClipboard clipboard;
  EmptyClipboard();
  SetClipboardBlock(CF_TEXT, std::move(ansiBlock));
  SetClipboardBlock(CF_UNICODETEXT, std::move(wideBlock));
}
