#include "platform/system_dll.h"

#include <windows.h>

namespace platform {

namespace {

// From the system's own folder only, never from beside the program. Windows 7
// without its loader update refuses the flag; there both DLLs, being among
// the system's known DLLs, come from that folder whatever the search order.
HMODULE Load(const wchar_t* name) {
  if (const HMODULE loaded = GetModuleHandleW(name)) return loaded;
  if (const HMODULE loaded = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32))
    return loaded;
  return LoadLibraryW(name);
}

HMODULE Module(SystemDll dll) {
  if (dll == SystemDll::User32) {
    static const HMODULE user32 = Load(L"user32.dll");
    return user32;
  }
  static const HMODULE advapi32 = Load(L"advapi32.dll");
  return advapi32;
}

}  // namespace

void* SystemAddress(SystemDll dll, const char* name) {
  const HMODULE module = Module(dll);
  if (module == nullptr) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(module, name));
}

}  // namespace platform
