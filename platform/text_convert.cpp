/*
 * Both general conversions call the system twice: once without an output buffer to learn the
 * length, then again to fill a string of exactly that length. The source length is passed
 * explicitly, so a text needs no NUL and the result counts none.
 */
#include "platform/text_convert.h"

#include <windows.h>

#include "platform/platform.h"

std::wstring WideFromCodePage(unsigned codePage, std::string_view text) {
  // The system call fails on a source length of 0, so an empty text is answered here.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
  // If the measuring call fails, length is 0 and the result is an empty string.
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::wstring WideFromCp950(std::string_view text) {
  return WideFromCodePage(platform::kTraditionalChineseCodePage, text);
}

std::wstring WideFromUtf8(std::string_view text) { return WideFromCodePage(CP_UTF8, text); }

std::string Utf8FromWide(std::wstring_view text) { return CodePageFromWide(CP_UTF8, text); }

std::string AnsiFromWide(std::wstring_view text) { return CodePageFromWide(CP_ACP, text); }

std::string CodePageFromWide(unsigned codePage, std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length =
      WideCharToMultiByte(codePage, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string ansi(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(codePage, 0, text.data(), size, ansi.data(), length, nullptr, nullptr);
  return ansi;
}
