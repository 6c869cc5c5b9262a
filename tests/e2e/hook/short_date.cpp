// Changes the user's short date format from inside the program under test.
// Under Wine a process keeps the regional values that it first read, so only a
// change made in the process itself reaches it, as the regional settings
// panel's change reaches the panel's own process.

#include <windows.h>

// `pattern`: UTF-16 text that the driver wrote into the process. The thread's
// exit code says whether the change was made.
extern "C" __declspec(dllexport) DWORD WINAPI SetUserShortDate(void* pattern) {
  return SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE,
                        static_cast<const wchar_t*>(pattern));
}
