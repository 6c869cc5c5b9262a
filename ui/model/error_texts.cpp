/*
 * Builds the wording of two error messages from the strings and the address passed in, keeping no
 * state between calls.
 */
#include "ui/model/error_texts.h"

#include "base/hex.h"

std::wstring ReportedMessage(std::wstring message) {
  // The test goes by character order: "Done!" stays as it is, '!' coming before '.', while "Done?"
  // becomes "Done?.".
  if (!message.empty() && message.back() > L'.') message += L'.';
  return message;
}

std::wstring StartupErrorText(std::wstring_view className, std::wstring_view moduleName,
                              std::uintptr_t address, std::wstring_view message) {
  // As many digits as a pointer has.
  const std::wstring hex = Hex<wchar_t>(address, static_cast<int>(2 * sizeof address));
  std::wstring text = L"Exception ";
  text.append(className).append(L" in module ").append(moduleName);
  text.append(L" at ").append(hex).append(L".\n").append(message);
  if (message.empty() || message.back() != L'.') text += L'.';
  return text;
}
