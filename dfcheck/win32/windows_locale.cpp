#include "dfcheck/win32/windows_locale.h"

#include <vector>

#include "dfcheck/win32/system_error.h"
#include "platform/text_convert.h"

namespace dfcheck {

std::string WindowsCodePages::Decode(std::string_view bytes, std::uint32_t codePage) {
  return Utf8FromWide(WideFromCodePage(codePage, bytes));
}
std::string WindowsCodePages::Encode(std::string_view utf8, std::uint32_t codePage) {
  return CodePageFromWide(codePage, WideFromUtf8(utf8));
}

std::uint16_t WindowsLocaleValues::UserInterfaceLanguage() { return GetUserDefaultUILanguage(); }

std::optional<std::string> WindowsLocaleValues::LocaleValue(UserItem item) {
  const LCID locale = GetThreadLocale();  // the reader's
  const int size = GetLocaleInfoW(locale, LocaleItem(item), nullptr, 0);
  if (size <= 0) return std::nullopt;
  std::vector<wchar_t> value(static_cast<std::size_t>(size));
  const int length = GetLocaleInfoW(locale, LocaleItem(item), value.data(), size);
  if (length <= 0) return std::nullopt;
  return Utf8FromWide(std::wstring_view(value.data(), static_cast<std::size_t>(length - 1)));
}

Failure WindowsLocaleValues::SetUserValue(UserItem item, const std::string& value) {
  if (SetLocaleInfoW(LOCALE_USER_DEFAULT, LocaleItem(item), WideFromUtf8(value).c_str()))
    return std::nullopt;
  return SystemErrorText(GetLastError());
}

}  // namespace dfcheck
