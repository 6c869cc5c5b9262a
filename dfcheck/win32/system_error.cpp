#include "dfcheck/win32/system_error.h"

#include <string>

#include "platform/text_convert.h"

namespace dfcheck {

SystemError SystemErrorText(DWORD code) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message = length != 0 ? std::wstring(text, length) : std::wstring();
  LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                              message.back() == L' ' || message.back() == L'.'))
    message.pop_back();
  if (message.empty()) message = L"Unknown error";
  return {SystemError::Kind::Words, Utf8FromWide(message) + " (error " + std::to_string(code) + ")",
          0};
}

}  // namespace dfcheck
