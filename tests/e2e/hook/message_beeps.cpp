// Counts the default sounds that the program under test plays: the sound card
// of a test machine hears nothing, so the count stands in for the ear.

#include <windows.h>

#include <atomic>

#include "import_slot.h"

namespace {

constexpr DWORD kNotHooked = 0xFFFFFFFF;

std::atomic<DWORD> default_beeps{0};
void* real_message_beep = nullptr;

BOOL WINAPI CountingMessageBeep(UINT type) {
  if (type == 0) ++default_beeps;
  return reinterpret_cast<decltype(&MessageBeep)>(real_message_beep)(type);
}

bool Hook() {
  return ReplaceImport("user32.dll", "MessageBeep", reinterpret_cast<void*>(&CountingMessageBeep),
                       &real_message_beep);
}

}  // namespace

// The first call starts the count; every call answers the default sounds
// played since, or kNotHooked when the program imports no MessageBeep.
extern "C" __declspec(dllexport) DWORD WINAPI CountMessageBeeps(void*) {
  static const bool hooked = Hook();
  return hooked ? default_beeps.load() : kNotHooked;
}
