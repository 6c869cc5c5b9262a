#include "ui/model/error_texts.h"

std::wstring ReportedMessage(std::wstring message) {
  if (!message.empty() && message.back() > L'.') message += L'.';
  return message;
}

std::wstring StartupErrorText(std::wstring_view className, std::wstring_view moduleName,
                              std::uintptr_t address, std::wstring_view message) {
  std::wstring hex(2 * sizeof address, L'0');  // upper-case hex digits, as wide as a pointer
  for (auto digit = hex.rbegin(); digit != hex.rend(); ++digit, address >>= 4)
    *digit = L"0123456789ABCDEF"[address & 0xF];
  std::wstring text = L"Exception ";
  text.append(className).append(L" in module ").append(moduleName);
  text.append(L" at ").append(hex).append(L".\n").append(message);
  if (message.empty() || message.back() != L'.') text += L'.';
  return text;
}
