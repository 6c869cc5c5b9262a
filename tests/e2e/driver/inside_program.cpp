#include "inside_program.h"

#include <windows.h>
#include <tlhelp32.h>

#include <atomic>
#include <memory>
#include <thread>

#include "waiting.h"

namespace e2e {
namespace {

// Writes `text` into the process and runs `procedure` there on it, in a
// thread of its own; the thread's exit code, or nothing when it did not end.
std::optional<DWORD> RunInside(HANDLE process, LPTHREAD_START_ROUTINE procedure,
                               const std::wstring& text) {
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
  for (BOOL more = Module32FirstW(snapshot, &entry); more && !base;
       more = Module32NextW(snapshot, &entry)) {
    if (lstrcmpiW(entry.szModule, name.c_str()) == 0) base = entry.modBaseAddr;
  }
  CloseHandle(snapshot);
  return base;
}

// Where the test library's export `name` lies in the process `id`, once the library is loaded
// there.
BYTE* RemoteExport(DWORD id, const std::string& name) {
  const std::wstring library = PathFromEnvironment(L"DFC_TEST_HOOK");
  BYTE* remote_base = ModuleBase(id, library);
  HMODULE local = LoadLibraryW(library.c_str());
  if (!remote_base || !local) return nullptr;
  auto* local_export = reinterpret_cast<BYTE*>(GetProcAddress(local, name.c_str()));
  if (!local_export) return nullptr;
  // The library's base may differ between the processes; an export's offset in it does not.
  return remote_base + (local_export - reinterpret_cast<BYTE*>(local));
}

// Loads the test library into the process `id` from its own window thread
// `thread`, through a window hook, and waits until the library's waiting
// thread runs there (hook/window_hook_load.cpp says why no remote thread does it).
bool LoadIntoProgram(HANDLE process, DWORD id, DWORD thread) {
  BYTE* started = RemoteExport(id, "waiting_thread_started");
  LONG value = 0;
  const auto runs = [&] {
    return started && ReadProcessMemory(process, started, &value, sizeof value, nullptr) &&
           value == 1;
  };
  if (runs()) return true;
  const std::wstring library = PathFromEnvironment(L"DFC_TEST_HOOK");
  HMODULE local = LoadLibraryW(library.c_str());
  auto* hook_procedure = local ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(
                                     GetProcAddress(local, "LoadThroughWindowHook")))
                               : nullptr;
  HHOOK hook =
      hook_procedure ? SetWindowsHookExW(WH_GETMESSAGE, hook_procedure, local, thread) : nullptr;
  if (!hook) return false;
  // The hook runs as the thread takes its next message: this one, unless another comes first.
  PostThreadMessageW(thread, WM_NULL, 0, 0);
  const bool loaded = WaitUntil([&] {
    if (!started) started = RemoteExport(id, "waiting_thread_started");
    return runs();
  });
  UnhookWindowsHookEx(hook);
  return loaded;
}

std::optional<DWORD> CallInProcess(HANDLE process, DWORD id, DWORD thread,
                                   const std::string& procedure, const std::wstring& argument) {
  if (!LoadIntoProgram(process, id, thread)) return {};
  BYTE* remote_procedure = RemoteExport(id, procedure);
  if (!remote_procedure) return {};
  return RunInside(
      process, reinterpret_cast<LPTHREAD_START_ROUTINE>(reinterpret_cast<void*>(remote_procedure)),
      argument);
}

}  // namespace

std::optional<unsigned long> CallInside(const Program& program, const char* procedure,
                                        const std::wstring& argument) {
  // Wine carries these calls to the program as requests that one of its
  // threads must answer, and waits for the answer without a limit. So they
  // run in a thread of their own, which is given up (and left behind) after
  // the usual patience, while this thread keeps its own windows answering.
  HANDLE process = nullptr;
  if (!DuplicateHandle(GetCurrentProcess(), program.Process(), GetCurrentProcess(), &process, 0,
                       FALSE, DUPLICATE_SAME_ACCESS)) {
    return {};
  }
  auto result = std::make_shared<std::optional<DWORD>>();
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::thread([=, id = program.Id(), thread = program.WindowThreadId(),
               name = std::string(procedure)] {
    *result = CallInProcess(process, id, thread, name, argument);
    CloseHandle(process);
    *done = true;
  }).detach();
  if (!WaitUntil([&] { return done->load(); })) return {};
  return *result;
}

const void* AddressInside(const Program& program, const char* name) {
  return RemoteExport(program.Id(), name);
}

}  // namespace e2e
