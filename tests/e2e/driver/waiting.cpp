#include "waiting.h"

#include <algorithm>
#include <vector>

namespace e2e {
namespace {

// The ends registered on this thread: waits run on the thread that made them.
thread_local std::vector<WaitEnder*> enders;

// Sleeps for `slice`, or until input for this thread's windows arrives or a
// registered end comes, whichever is first; then handles the input.
void PumpFor(std::chrono::milliseconds slice) {
  std::vector<HANDLE> ends;
  for (const WaitEnder* ender : enders) {
    if (ender->EndSignal() && !ender->Ended()) ends.push_back(ender->EndSignal());
  }
  MsgWaitForMultipleObjects(static_cast<DWORD>(ends.size()), ends.data(), FALSE,
                            static_cast<DWORD>(slice.count()), QS_ALLINPUT);
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

WaitEnder* EndCome() {
  const auto ended = std::find_if(enders.begin(), enders.end(),
                                  [](const WaitEnder* ender) { return ender->Ended(); });
  return ended == enders.end() ? nullptr : *ended;
}

}  // namespace

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // Looked at before the condition: an end that the condition waits for
    // (the exit code, a window gone) is no failure.
    WaitEnder* ended = EndCome();
    if (done()) return true;
    if (ended) {
      ended->ReportEnd();
      return false;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return false;
    PumpFor(std::min(std::chrono::milliseconds{20},
                     std::chrono::ceil<std::chrono::milliseconds>(deadline - now)));
  }
}

void Pause(std::chrono::milliseconds period) {
  const auto deadline = std::chrono::steady_clock::now() + period;
  while (std::chrono::steady_clock::now() < deadline) PumpFor(std::chrono::milliseconds{20});
}

WaitEnder::WaitEnder() { enders.push_back(this); }

WaitEnder::~WaitEnder() { std::erase(enders, this); }

}  // namespace e2e
