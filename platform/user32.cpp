#include "platform/user32.h"

#include <windows.h>

namespace platform {

namespace {

// From the system's own folder only, never from beside the program. Windows 7
// without its loader update refuses the flag; there user32, one of the
// system's known DLLs, comes from that folder whatever the search order.
HMODULE LoadUser32() {
  if (const HMODULE loaded = GetModuleHandleW(L"user32.dll")) return loaded;
  if (const HMODULE loaded = LoadLibraryExW(L"user32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32))
    return loaded;
  return LoadLibraryW(L"user32.dll");
}

}  // namespace

void* User32Address(const char* name) {
  static const HMODULE user32 = LoadUser32();
  if (user32 == nullptr) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(user32, name));
}

}  // namespace platform
