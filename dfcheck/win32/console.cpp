#include "dfcheck/win32/console.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/text_convert.h"

namespace dfcheck {

void Write(Stream stream, std::string_view text, bool utf8) {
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
    std::size_t done = 0;
    while (done < wide.size()) {
      DWORD written = 0;
      const auto chunk = static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, 8192));
      if (!WriteConsoleW(handle, wide.data() + done, chunk, &written, nullptr) || written == 0)
        return;
      done += written;
    }
    return;
  }
  UINT codePage = utf8 ? 0 : GetConsoleOutputCP();  // 0: no console attached
  if (codePage == 0) codePage = CP_UTF8;
  const std::string bytes = CodePageFromWide(codePage, wide);
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD written = 0;
    const auto chunk = static_cast<DWORD>(bytes.size() - done);
    if (!WriteFile(handle, bytes.data() + done, chunk, &written, nullptr) || written == 0) return;
    done += written;
  }
}

}  // namespace dfcheck
