// The floor for dfcheck --fix and --undo: the least a console program does
// that makes as many registry writes as they make, sets the short date
// through the locale service and announces the change, without the saved
// copy's checks, the check before and the check in a new process after.
//
// minimal_fix.exe SETS DELETES SHORT_DATE
#include <windows.h>

#include <cstdlib>
#include <string>

#include "dfcheck/win32/windows_broadcast.h"

int wmain(int argc, wchar_t** argv) {
  if (argc != 4) return 2;
  const int sets = _wtoi(argv[1]), deletes = _wtoi(argv[2]);
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\MinimalFix", 0, nullptr, 0,
                      KEY_SET_VALUE | KEY_QUERY_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return 2;
  static const wchar_t kData[] = L"yyyy/M/d";
  for (int i = 0; i < sets; ++i)
    RegSetValueExW(key, std::to_wstring(i).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(kData),
                   sizeof kData);
  SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, argv[3]);
  for (int i = 0; i < deletes; ++i) RegDeleteValueW(key, std::to_wstring(i).c_str());
  RegCloseKey(key);
  dfcheck::WindowsBroadcast().AnnounceChange();
  return 0;
}
