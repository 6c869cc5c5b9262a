// Functions of user32.dll, loaded on their first use. Under Wine, loading
// user32 costs a console program more than all its own work, and a check of
// the settings on the NT family needs none of its functions; a window
// program has it loaded already.
#pragma once

namespace platform {

// The function's address, or nullptr when user32 or the function is missing.
//   auto next = User32Function<decltype(&::CharNextA)>("CharNextA");
void* User32Address(const char* name);

template <typename Function>
Function User32Function(const char* name) {
  // Through void (*)(): a looked-up address says nothing of the function's type.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(User32Address(name)));
}

}  // namespace platform
