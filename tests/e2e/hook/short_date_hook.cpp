// Loaded into the program under test to change the user's short date format
// from inside its process. Under Wine a process keeps the regional values it
// first read, so only a change made in the process itself reaches it, as the
// regional settings panel's change reaches its own process.

#include <windows.h>

// A thread procedure: the driver runs it with CreateRemoteThread, `pattern`
// being UTF-16 text that it wrote into the process. The thread's exit code
// says whether the change was made.
extern "C" __declspec(dllexport) DWORD WINAPI SetUserShortDate(void* pattern) {
  return SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, static_cast<const wchar_t*>(pattern));
}
