// Functions of Windows' own DLLs that a console program needs only now and
// then, loaded on their first use. Under Wine, loading user32 costs a console
// program more than all its own work, and advapi32 a good part of it; a check
// of the settings on the NT family needs neither (a window program has both
// loaded already).
#pragma once

namespace platform {

enum class SystemDll { User32, Advapi32 };

// The function's address, or nullptr when the DLL or the function is missing.
//   auto next = SystemFunction<decltype(&::CharNextA)>(SystemDll::User32, "CharNextA");
void* SystemAddress(SystemDll dll, const char* name);

template <typename Function>
Function SystemFunction(SystemDll dll, const char* name) {
  // Through void (*)(): a looked-up address says nothing of the function's type.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(SystemAddress(dll, name)));
}

}  // namespace platform
