#include "bench/gui_objects.h"

#include <winternl.h>

#include <cstdint>
#include <cstdio>
#include <map>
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

// The kind of object that a type byte stands for, as seen by creating each
// kind in a process of our own under Wine 8.
std::string GdiKind(std::uint8_t type) {
  switch (type) {
    case 0x01: return "DC";
    case 0x04: return "region";
    case 0x05: return "bitmap";
    case 0x0a: return "font";
    case 0x10: return "brush or pen";
    default: {
      char code[16];
      std::snprintf(code, sizeof code, "type 0x%02x", type);
      return code;
    }
  }
}

// The used entries of the process's GDI handle table, counted by kind;
// false when the table cannot be read.
bool UsedGdiHandles(HANDLE process, std::map<std::string, long>& kinds) {
  PROCESS_BASIC_INFORMATION basic{};
  ULONG length = 0;
  if (NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic, &length) !=
      0)
    return false;
  std::uint64_t table = 0;
  const auto* field =
      reinterpret_cast<const char*>(basic.PebBaseAddress) + kPebGdiSharedHandleTable;
  if (!ReadProcessMemory(process, field, &table, sizeof table, nullptr) || table == 0) return false;
  std::vector<GdiHandleEntry> entries(kGdiHandleCount);
  if (!ReadProcessMemory(process, reinterpret_cast<const void*>(table), entries.data(),
                         entries.size() * sizeof(GdiHandleEntry), nullptr))
    return false;
  for (const GdiHandleEntry& entry : entries)
    if (entry.type != 0) ++kinds[GdiKind(entry.type)];
  return true;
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
    objects.counted_by_substitute = true;
    objects.user = WindowsOf(process_id);
    std::map<std::string, long> kinds;
    if (!UsedGdiHandles(process, kinds)) {
      objects.gdi = -1;
      return objects;
    }
    objects.gdi = 0;
    for (const auto& [kind, count] : kinds) {
      objects.gdi += count;
      objects.gdi_kinds +=
          (objects.gdi_kinds.empty() ? "" : ", ") + kind + " " + std::to_string(count);
    }
  }
  return objects;
}
