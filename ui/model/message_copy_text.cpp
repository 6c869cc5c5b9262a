/*
 * Joins a dialog's caption, message and button captions into one text, set apart by dividers.
 */
#include "ui/model/message_copy_text.h"

#include <algorithm>

std::wstring MessageCopyText(std::wstring_view caption, std::wstring_view message,
                             const std::vector<std::wstring>& buttonCaptions) {
  const std::wstring divider = std::wstring(27, L'-') + L"\r\n";
  std::wstring buttons;
  for (const std::wstring& button : buttonCaptions) buttons += button + L"   ";
  // Done on the buttons alone, so an "&" in the caption or the message is kept.
  std::erase(buttons, L'&');

  std::wstring text = divider;
  text.append(caption).append(L"\r\n").append(divider);
  text.append(message).append(L"\r\n").append(divider);
  text.append(buttons).append(L"\r\n").append(divider);
  return text;
}
