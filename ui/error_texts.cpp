/*
 * Ends a message with a full stop where one is missing and builds a two-line report of an
 * exception's class, module and address.
 */
#include "ui/error_texts.h"

#include <cwchar>

std::wstring ReportedMessage(std::wstring message) {
  // Characters up to '.' in code order count as an ending: "abc" becomes "abc.", "abc!" stays.
  if (!message.empty() && message.back() > L'.') message += L'.';
  return message;
}

std::wstring StartupErrorText(std::wstring_view className, std::wstring_view moduleName,
                              std::uintptr_t address, std::wstring_view message) {
  wchar_t hex[17];
  std::swprintf(hex, 17, L"%016llX", static_cast<unsigned long long>(address));
  std::wstring text = L"Exception ";
  text.append(className).append(L" in module ").append(moduleName);
  text.append(L" at ").append(hex).append(L".\n").append(message);
  if (message.empty() || message.back() != L'.') text += L'.';
  return text;
}
