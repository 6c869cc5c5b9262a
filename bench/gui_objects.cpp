#include "bench/gui_objects.h"

#include <winternl.h>

#include <cstdint>
#include <vector>

namespace {

// An entry of the GDI handle table that the PEB's GdiSharedHandleTable
// points to; Wine keeps one table a process, of 0x10000 such entries, and
// marks a used entry by a type other than 0.
struct GdiHandleEntry {
  std::uint64_t object;
  std::uint32_t owner;
  std::uint16_t unique;
  std::uint8_t type;
  std::uint8_t flags;
  std::uint64_t user_pointer;
};
static_assert(sizeof(GdiHandleEntry) == 24);
constexpr std::size_t kGdiHandleCount = 0x10000;
constexpr std::size_t kPebGdiSharedHandleTable = 0xF8;  // offset in the 64-bit PEB

long UsedGdiHandles(HANDLE process) {
  PROCESS_BASIC_INFORMATION basic{};
  ULONG length = 0;
  if (NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic,
                                &length) != 0)
    return -1;
  std::uint64_t table = 0;
  const auto* field = reinterpret_cast<const char*>(basic.PebBaseAddress) +
                      kPebGdiSharedHandleTable;
  if (!ReadProcessMemory(process, field, &table, sizeof table, nullptr) || table == 0) return -1;
  std::vector<GdiHandleEntry> entries(kGdiHandleCount);
  if (!ReadProcessMemory(process, reinterpret_cast<const void*>(table), entries.data(),
                         entries.size() * sizeof(GdiHandleEntry), nullptr))
    return -1;
  long used = 0;
  for (const GdiHandleEntry& entry : entries) used += entry.type != 0 ? 1 : 0;
  return used;
}

struct WindowCount {
  DWORD process_id;
  long count;
};

BOOL CALLBACK CountChild(HWND, LPARAM param) {
  ++reinterpret_cast<WindowCount*>(param)->count;
  return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM param) {
  auto& windows = *reinterpret_cast<WindowCount*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == windows.process_id) {
    ++windows.count;
    EnumChildWindows(window, CountChild, param);
  }
  return TRUE;
}

long WindowsOf(DWORD process_id) {
  WindowCount windows{process_id, 0};
  EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&windows));
  return windows.count;
}

}  // namespace

GuiObjects CountGuiObjects(HANDLE process, DWORD process_id) {
  GuiObjects objects;
  SetLastError(0);
  objects.gdi = static_cast<long>(GetGuiResources(process, GR_GDIOBJECTS));
  objects.user = static_cast<long>(GetGuiResources(process, GR_USEROBJECTS));
  if (objects.gdi == 0 && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED) {
    objects.gdi = UsedGdiHandles(process);
    objects.user = WindowsOf(process_id);
    objects.counted_by_substitute = true;
  }
  return objects;
}
