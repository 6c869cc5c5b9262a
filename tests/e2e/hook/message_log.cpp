// Records what the program's window thread takes from its queue and what is
// sent to its windows, so that the driver can tell input that never reached
// the program from input that the program got and ignored.

#include <windows.h>

#include <cwchar>

#include "import_slot.h"
#include "message_log.h"

extern "C" {
// Written by the hooks, read by the driver from outside the process.
__declspec(dllexport) volatile LONG message_log_next = 0;
__declspec(dllexport) LoggedMessage message_log[kLoggedMessages];
// The last marker (a WM_NULL with a nonzero wParam, posted by the driver) that
// the program's message loop had taken when it last found its queue empty.
__declspec(dllexport) volatile LONG_PTR message_loop_rested_after = 0;
}

namespace {

HMODULE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&ThisModule), &module);
  return module;
}

DWORD HeldModifiers() {
  return (GetKeyState(VK_CONTROL) < 0 ? kControlHeld : 0) |
         (GetKeyState(VK_SHIFT) < 0 ? kShiftHeld : 0) | (GetKeyState(VK_MENU) < 0 ? kAltHeld : 0);
}

void Log(DWORD how, const MSG& message) {
  const LONG at = InterlockedIncrement(&message_log_next) - 1;
  LoggedMessage& entry = message_log[at % kLoggedMessages];
  entry.tick = GetTickCount();
  entry.how = how;
  entry.held = HeldModifiers();
  entry.message = message.message;
  entry.window = reinterpret_cast<ULONG_PTR>(message.hwnd);
  entry.wparam = message.wParam;
  entry.lparam = message.lParam;
  entry.point = message.pt;
  MemoryBarrier();
  entry.serial = at + 1;
}

LRESULT CALLBACK Retrieved(int code, WPARAM removal, LPARAM param) {
  if (code == HC_ACTION)
    Log(removal == PM_REMOVE ? kTaken : kPeeked, *reinterpret_cast<MSG*>(param));
  return CallNextHookEx(nullptr, code, removal, param);
}

LRESULT CALLBACK Sent(int code, WPARAM from_thread, LPARAM param) {
  if (code == HC_ACTION) {
    const auto& sent = *reinterpret_cast<CWPSTRUCT*>(param);
    Log(kSent, MSG{sent.hwnd, sent.message, sent.wParam, sent.lParam, 0, {}});
  }
  return CallNextHookEx(nullptr, code, from_thread, param);
}

void* real_get_message = nullptr;
LONG_PTR last_marker = 0;

BOOL WINAPI RestingGetMessage(MSG* message, HWND window, UINT first, UINT last) {
  if (HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0) message_loop_rested_after = last_marker;
  const BOOL got =
      reinterpret_cast<decltype(&GetMessageW)>(real_get_message)(message, window, first, last);
  if (got > 0 && message->message == WM_NULL && message->wParam != 0) {
    last_marker = static_cast<LONG_PTR>(message->wParam);
  }
  return got;
}

struct Start {
  DWORD thread;
  HANDLE hooked;
  bool ok;
};

// A hook lives as long as the thread that set it: this thread sets them and stays.
DWORD WINAPI Keep(void* param) {
  auto* start = static_cast<Start*>(param);
  start->ok = SetWindowsHookExW(WH_GETMESSAGE, Retrieved, ThisModule(), start->thread) != nullptr &&
              SetWindowsHookExW(WH_CALLWNDPROC, Sent, ThisModule(), start->thread) != nullptr;
  SetEvent(start->hooked);
  for (;;) Sleep(INFINITE);
}

}  // namespace

// `window_thread`: the id, in decimal UTF-16, of the thread whose messages to
// record. Starts the record once; answers 1 once it runs, 0 when it cannot.
extern "C" __declspec(dllexport) DWORD WINAPI StartMessageLog(void* window_thread) {
  static const bool started = [&] {
    const auto thread =
        static_cast<DWORD>(wcstoul(static_cast<const wchar_t*>(window_thread), nullptr, 10));
    Start start{thread, CreateEventW(nullptr, TRUE, FALSE, nullptr), false};
    if (!start.hooked) return false;
    HANDLE keeper = CreateThread(nullptr, 0, Keep, &start, 0, nullptr);
    if (keeper) {
      CloseHandle(keeper);
      WaitForSingleObject(start.hooked, INFINITE);
    }
    CloseHandle(start.hooked);
    return start.ok &&
           ReplaceImport("user32.dll", "GetMessageW", reinterpret_cast<void*>(&RestingGetMessage),
                         &real_get_message);
  }();
  return started ? 1 : 0;
}
