/*
 * Waits in slices of at most 20 milliseconds against a steady-clock deadline, emptying this
 * thread's message queue in each so that its windows keep answering.
 */
#include "waiting.h"

#include <windows.h>

namespace e2e {
namespace {

void PumpFor(std::chrono::milliseconds slice) {
  MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(slice.count()), QS_ALLINPUT);
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

}  // namespace

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // Tested before the deadline, so even a limit of zero gets one check.
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    PumpFor(std::chrono::milliseconds{20});
  }
}

void Pause(std::chrono::milliseconds period) {
  const auto deadline = std::chrono::steady_clock::now() + period;
  while (std::chrono::steady_clock::now() < deadline) PumpFor(std::chrono::milliseconds{20});
}

}  // namespace e2e
