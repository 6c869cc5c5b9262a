// Brings the test library into the program through a window hook, so that the
// program's own window thread loads it between two messages, and keeps one of
// the library's threads waiting in the program for good.
//
// Why: Wine carries what the driver does to the program from outside (a
// remote thread, memory allocated or freed there) as requests that a thread
// of the program must carry out. It picks a thread that waits; when none
// does, it interrupts one with a signal and carries out the request inside
// the signal handler. A window thread interrupted inside glibc's malloc (Wine
// draws text through FreeType, which allocates) then allocates again there:
// the heap is corrupted ("malloc assertion failure in sysmalloc", and the
// thread ends) or the thread deadlocks on the heap's lock. With this thread
// always waiting, every such request goes to it, and no remote thread is
// needed to load the library.

#include <windows.h>

extern "C" {
// 1 once the waiting thread runs (read by the driver).
__declspec(dllexport) volatile LONG waiting_thread_started = 0;
// The thread that loaded the library through the hook.
__declspec(dllexport) volatile DWORD loaded_by_thread = 0;
}

namespace {

DWORD WINAPI WaitForGood(void* never_set) {
  InterlockedExchange(&waiting_thread_started, 1);
  WaitForSingleObject(never_set, INFINITE);
  return 0;
}

}  // namespace

// The window hook (WH_GETMESSAGE) that the driver sets on the program's window thread.
extern "C" __declspec(dllexport) LRESULT CALLBACK
    LoadThroughWindowHook(int code, WPARAM wparam, LPARAM lparam) {
  static const bool started = [] {
    loaded_by_thread = GetCurrentThreadId();
    // Pinned: Wine may unload a hook's library once the hook is removed.
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<LPCWSTR>(&LoadThroughWindowHook), &self);
    HANDLE never_set = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread =
        never_set ? CreateThread(nullptr, 0, WaitForGood, never_set, 0, nullptr) : nullptr;
    if (thread) CloseHandle(thread);
    return thread != nullptr;
  }();
  (void)started;
  return CallNextHookEx(nullptr, code, wparam, lparam);
}
