/*
 * Walks the import table of the process's main executable in memory to find the pointer through
 * which it calls a named DLL function, then swaps that pointer. Calls that other modules make
 * through their own tables are not redirected.
 */
#include "import_slot.h"

#include <cstring>

namespace {

// The program's import slot for `function` of `dll`, or null.
void** ImportSlot(const char* dll, const char* function) {
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  const auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const auto& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (directory.Size == 0) return nullptr;
  for (auto* import = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
       import->Name != 0; ++import) {
    if (lstrcmpiA(reinterpret_cast<const char*>(base + import->Name), dll) != 0) continue;
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->FirstThunk);
    // The two arrays run in parallel. The loader writes addresses over the FirstThunk array, so
    // names are matched in the OriginalFirstThunk one and the entry at the same index is the slot.
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      // An import by ordinal has no name to compare.
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* name = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(name->Name), function) == 0) {
        return reinterpret_cast<void**>(&slots->u1.Function);
      }
    }
  }
  return nullptr;
}

}  // namespace

bool ReplaceImport(const char* dll, const char* function, void* replacement, void** original) {
  void** slot = ImportSlot(dll, function);
  DWORD protection = 0;
  if (!slot || !VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection)) return false;
  *original = *slot;
  InterlockedExchangePointer(slot, replacement);
  // VirtualProtect fails when its last argument is null, so the variable is reused to take the
  // unneeded old value.
  VirtualProtect(slot, sizeof *slot, protection, &protection);
  return true;
}
