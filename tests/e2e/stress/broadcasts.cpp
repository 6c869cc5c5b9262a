/*
 * Sends two broadcasts to the top-level windows, one that waits for answers and one that is only
 * queued.
 */
#include "broadcasts.h"

#include <windows.h>

#include "waiting.h"

namespace e2e {

bool BroadcastSettingChange() {
  DWORD_PTR answer = 0;
  // The timeout counts for each window separately, so the whole call can outlast kPatience.
  return SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                             SMTO_ABORTIFHUNG, static_cast<UINT>(kPatience.count()), &answer) != 0;
}

bool PostTaskbarCreated() {
  static const UINT taskbar_created = RegisterWindowMessageW(L"TaskbarCreated");
  return taskbar_created != 0 && PostMessageW(HWND_BROADCAST, taskbar_created, 0, 0) != 0;
}

}  // namespace e2e
