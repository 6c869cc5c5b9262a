#include "regional_format.h"

#include <tlhelp32.h>

#include <cwctype>

#include "waiting.h"

namespace e2e {
namespace {

void WriteString(HKEY key, const wchar_t* name, const std::wstring& value) {
  RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

// The separator that follows the first run of letters, as the pattern itself holds it.
std::wstring SeparatorOf(const std::wstring& pattern) {
  std::wstring separator;
  size_t i = 0;
  while (i < pattern.size() && std::iswalpha(pattern[i])) ++i;
  while (i < pattern.size() && !std::iswalpha(pattern[i])) separator += pattern[i++];
  return separator;
}

// Writes `text` into the process and runs `procedure` there on it, in a
// thread of its own; the thread's exit code, or nothing when it did not end.
std::optional<DWORD> RunInside(HANDLE process, LPTHREAD_START_ROUTINE procedure, const std::wstring& text) {
  const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  void* remote = VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  if (!remote) return {};
  std::optional<DWORD> result;
  if (WriteProcessMemory(process, remote, text.c_str(), bytes, nullptr)) {
    if (HANDLE thread = CreateRemoteThread(process, nullptr, 0, procedure, remote, 0, nullptr)) {
      DWORD code = 0;
      if (WaitForSingleObject(thread, static_cast<DWORD>(kPatience.count())) == WAIT_OBJECT_0 &&
          GetExitCodeThread(thread, &code)) {
        result = code;
      }
      CloseHandle(thread);
    }
  }
  VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  return result;
}

// Where the module loaded from `path` lies in the process `id`, or null.
BYTE* ModuleBase(DWORD id, const std::wstring& path) {
  const std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, id);
  if (snapshot == INVALID_HANDLE_VALUE) return nullptr;
  BYTE* base = nullptr;
  MODULEENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Module32FirstW(snapshot, &entry); more && !base; more = Module32NextW(snapshot, &entry)) {
    if (lstrcmpiW(entry.szModule, name.c_str()) == 0) base = entry.modBaseAddr;
  }
  CloseHandle(snapshot);
  return base;
}

// The hook library's procedure at its address inside the process, loading
// the library there first.
LPTHREAD_START_ROUTINE HookInside(const Program& program) {
  const std::wstring hook = PathFromEnvironment(L"DFC_SHORT_DATE_HOOK");
  // kernel32 lies at the same address in every process of the session.
  auto* load_library = reinterpret_cast<LPTHREAD_START_ROUTINE>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW")));
  if (hook.empty() || !RunInside(program.Process(), load_library, hook).value_or(0)) return nullptr;
  BYTE* remote_base = ModuleBase(program.Id(), hook);
  HMODULE local = LoadLibraryW(hook.c_str());
  if (!remote_base || !local) return nullptr;
  auto* local_procedure = reinterpret_cast<BYTE*>(GetProcAddress(local, "SetUserShortDate"));
  if (!local_procedure) return nullptr;
  // The library's base may differ between processes; the offset in it does not.
  return reinterpret_cast<LPTHREAD_START_ROUTINE>(
      reinterpret_cast<void*>(remote_base + (local_procedure - reinterpret_cast<BYTE*>(local))));
}

}  // namespace

void WriteUserShortDate(const std::wstring& pattern) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\International", 0, nullptr, 0,
                      KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return;
  }
  WriteString(key, L"sShortDate", pattern);
  WriteString(key, L"sDate", SeparatorOf(pattern));
  RegCloseKey(key);
}

bool ChangeShortDateUnder(const Program& program, const std::wstring& pattern) {
  LPTHREAD_START_ROUTINE set_short_date = HookInside(program);
  if (!set_short_date || !RunInside(program.Process(), set_short_date, pattern).value_or(0)) return false;
  DWORD_PTR answer = 0;
  return SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                             SMTO_ABORTIFHUNG, static_cast<UINT>(kPatience.count()), &answer) != 0;
}

void WriteLogPixels(DWORD dots_per_inch) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0, KEY_SET_VALUE,
                      nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return;
  }
  if (dots_per_inch == 96) {
    RegDeleteValueW(key, L"LogPixels");
  } else {
    RegSetValueExW(key, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dots_per_inch),
                   sizeof dots_per_inch);
  }
  RegCloseKey(key);
}

}  // namespace e2e
