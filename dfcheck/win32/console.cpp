#include "dfcheck/win32/console.h"

#include <windows.h>

#include <algorithm>
#include <limits>
#include <string>

#include "platform/text_convert.h"

namespace dfcheck {
namespace {

constexpr std::size_t kConsoleChunk = 8192;  // characters a WriteConsoleW call is given

// Hands text on to write, a chunk of at most maxChunk units at a time, until
// all is written or a call fails or writes nothing.
template <class Unit, class WriteChunk>
void WriteInChunks(const std::basic_string<Unit>& text, std::size_t maxChunk,
                   WriteChunk writeChunk) {
  std::size_t done = 0;
  while (done < text.size()) {
    DWORD written = 0;
    const auto chunk = static_cast<DWORD>(std::min(text.size() - done, maxChunk));
    if (!writeChunk(text.data() + done, chunk, written) || written == 0) return;
    done += written;
  }
}

}  // namespace

void WriteToConsole(Stream stream, std::string_view text, bool utf8) {
  if (text.empty()) return;
  const HANDLE handle = GetStdHandle(stream == Stream::Out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return;

  std::wstring wide;
  for (const wchar_t c : WideFromUtf8(text)) {
    if (c == L'\n') wide += L'\r';
    wide += c;
  }
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode)) {
    WriteInChunks(wide, kConsoleChunk, [handle](const wchar_t* chunk, DWORD count, DWORD& written) {
      return WriteConsoleW(handle, chunk, count, &written, nullptr) != FALSE;
    });
    return;
  }
  UINT codePage = utf8 ? 0 : GetConsoleOutputCP();  // 0: no console attached
  if (codePage == 0) codePage = CP_UTF8;
  WriteInChunks(CodePageFromWide(codePage, wide), std::numeric_limits<DWORD>::max(),
                [handle](const char* chunk, DWORD count, DWORD& written) {
                  return WriteFile(handle, chunk, count, &written, nullptr) != FALSE;
                });
}

}  // namespace dfcheck
