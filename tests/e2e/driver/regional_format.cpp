/*
 * Sets the user's short date format and screen resolution in the registry. WriteUserShortDate and
 * WriteLogPixels write directly, notify no window and return quietly if the key cannot be opened.
 * ChangeShortDateUnder instead makes the change from inside a running program and then tells all
 * top-level windows.
 */
#include "regional_format.h"

#include <cwctype>

#include "inside_program.h"
#include "waiting.h"

namespace e2e {
namespace {

void WriteString(HKEY key, const wchar_t* name, const std::wstring& value) {
  // The size is in bytes and includes the final null: "yyyy/M/d" has 8 characters, so 18 bytes.
  RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

// The separator that follows the first run of letters, as the pattern itself holds it.
std::wstring SeparatorOf(const std::wstring& pattern) {
  // "yyyy/M/d" gives "/" and "d. M. yyyy" gives ". "; a pattern of letters alone gives an empty
  // string.
  std::wstring separator;
  size_t i = 0;
  while (i < pattern.size() && std::iswalpha(pattern[i])) ++i;
  while (i < pattern.size() && !std::iswalpha(pattern[i])) separator += pattern[i++];
  return separator;
}

}  // namespace

void WriteUserShortDate(const std::wstring& pattern) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\International", 0, nullptr, 0,
                      KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return;
  }
  WriteString(key, L"sShortDate", pattern);
  // Written together with the pattern so that the two values agree.
  WriteString(key, L"sDate", SeparatorOf(pattern));
  RegCloseKey(key);
}

bool ChangeShortDateUnder(const Program& program, const std::wstring& pattern) {
  // A call that could not be made and an answer of 0 both end here, before anything is broadcast.
  if (!CallInside(program, "SetUserShortDate", pattern).value_or(0)) return false;
  DWORD_PTR answer = 0;
  // Sent rather than posted, so on return the windows have handled the message or used up their
  // time.
  return SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                             SMTO_ABORTIFHUNG, static_cast<UINT>(kPatience.count()), &answer) != 0;
}

void WriteLogPixels(DWORD dots_per_inch) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0, KEY_SET_VALUE,
                      nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return;
  }
  if (dots_per_inch == 96) {
    // 96 is the default that holds without the value, so it is removed; if it is not there, the
    // call fails without effect.
    RegDeleteValueW(key, L"LogPixels");
  } else {
    RegSetValueExW(key, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dots_per_inch),
                   sizeof dots_per_inch);
  }
  RegCloseKey(key);
}

}  // namespace e2e
