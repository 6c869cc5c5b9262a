// Counts the default sounds that the program under test plays: the sound card
// of a test machine hears nothing, so the count stands in for the ear.

#include <windows.h>

#include <atomic>
#include <cstring>

namespace {

constexpr DWORD kNotHooked = 0xFFFFFFFF;

std::atomic<DWORD> default_beeps{0};
decltype(&MessageBeep) real_message_beep = nullptr;

BOOL WINAPI CountingMessageBeep(UINT type) {
  if (type == 0) ++default_beeps;
  return real_message_beep(type);
}

// The program's import slot for user32's MessageBeep, or null.
void** MessageBeepSlot() {
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  const auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const auto& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (directory.Size == 0) return nullptr;
  for (auto* import = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
       import->Name != 0; ++import) {
    if (lstrcmpiA(reinterpret_cast<const char*>(base + import->Name), "user32.dll") != 0) continue;
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* name = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(name->Name), "MessageBeep") == 0) {
        return reinterpret_cast<void**>(&slots->u1.Function);
      }
    }
  }
  return nullptr;
}

bool Hook() {
  void** slot = MessageBeepSlot();
  DWORD protection = 0;
  if (!slot || !VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection)) return false;
  real_message_beep = reinterpret_cast<decltype(&MessageBeep)>(*slot);
  *slot = reinterpret_cast<void*>(&CountingMessageBeep);
  VirtualProtect(slot, sizeof *slot, protection, &protection);
  return true;
}

}  // namespace

// The first call starts the count; every call answers the default sounds
// played since, or kNotHooked when the program imports no MessageBeep.
extern "C" __declspec(dllexport) DWORD WINAPI CountMessageBeeps(void*) {
  static const bool hooked = Hook();
  return hooked ? default_beeps.load() : kNotHooked;
}
