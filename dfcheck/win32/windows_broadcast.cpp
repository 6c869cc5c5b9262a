#include "dfcheck/win32/windows_broadcast.h"

#include "dfcheck/win32/owned_handle.h"
#include "platform/system_dll.h"

namespace dfcheck {
namespace {

// On a thread of its own; send is user32's SendMessageTimeoutW.
DWORD WINAPI Broadcast(void* send) {
  DWORD_PTR result = 0;
  const LRESULT answered =
      reinterpret_cast<decltype(&::SendMessageTimeoutW)>(reinterpret_cast<void (*)()>(send))(
          HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"), SMTO_ABORTIFHUNG,
          kWindowTimeoutMs, &result);
  return answered != 0 ? 1 : 0;
}

}  // namespace

bool WindowsBroadcast::AnnounceChange() {
  void* const send = platform::SystemAddress(platform::SystemDll::User32, "SendMessageTimeoutW");
  if (send == nullptr) return false;
  // On a thread of its own, so that its bound holds however many windows are slow.
  const OwnedHandle thread(CreateThread(nullptr, 0, Broadcast, send, 0, nullptr));
  if (!thread) return false;
  DWORD answered = 0;
  const bool ended = WaitForSingleObject(thread.Get(), kAnnounceBoundMs) == WAIT_OBJECT_0;
  if (ended) GetExitCodeThread(thread.Get(), &answered);
  return ended && answered != 0;
}

}  // namespace dfcheck
