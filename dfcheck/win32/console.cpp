#include "dfcheck/win32/console.h"

#include <windows.h>

#include <algorithm>
#include <limits>
#include <string>

#include "platform/system_dll.h"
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

bool IsConsole(DWORD standard) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(standard), &mode) != FALSE;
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

ConsoleFacts TheConsole() {
  ConsoleFacts console;
  console.stdinIsConsole = IsConsole(STD_INPUT_HANDLE);
  console.stdoutIsConsole = IsConsole(STD_OUTPUT_HANDLE);
  DWORD processes[2];
  console.onlyProgramOnConsole = GetConsoleProcessList(processes, 2) == 1;
  return console;
}

// user32 is loaded here, and with it, under Wine, gdi32, imm32, win32u,
// advapi32, sechost, version, ucrtbase and zlib1. A script's run, with
// arguments or its output redirected, never asks: its check loads
// kernel32, kernelbase and msvcrt alone, as 1.0.0's did (user32 only for
// CharNextA, where the check steps over a double-byte character). --dry-run
// adds advapi32 for the registry; --fix and --undo user32 for the broadcast.
bool ConsoleWindowVisible() {
  const HWND window = GetConsoleWindow();
  if (window == nullptr) return false;
  const auto isVisible = platform::SystemFunction<decltype(&::IsWindowVisible)>(
      platform::SystemDll::User32, "IsWindowVisible");
  return isVisible != nullptr && isVisible(window);
}

// Key by key: a terminal that Wine takes for a console may send Enter as a
// line feed, which a console's line input would not end on.
void WaitForEnter() {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  INPUT_RECORD record;
  DWORD count = 0;
  while (ReadConsoleInputW(input, &record, 1, &count) && count == 1) {
    if (record.EventType != KEY_EVENT || !record.Event.KeyEvent.bKeyDown) continue;
    const wchar_t typed = record.Event.KeyEvent.uChar.UnicodeChar;
    if (record.Event.KeyEvent.wVirtualKeyCode == VK_RETURN || typed == L'\r' || typed == L'\n')
      return;
  }
}

}  // namespace dfcheck
