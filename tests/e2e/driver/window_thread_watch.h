#pragma once
// The window thread of a process, watched while tests wait on its windows.

#include <windows.h>

#include <string>

#include "waiting.h"

namespace e2e {

// The window thread of a process that the waits of this thread depend on,
// as long as the watch lives. Once that thread has ended (with its process,
// or alone: its windows go with it either way), a wait whose condition does
// not hold can never come true: the wait then ends at once, and the first to
// end so fails the test, naming the process and the exit code, instead of
// every wait running out its limit one after another.
class WindowThreadWatch : public WaitEnder {
 public:
  // Takes `thread` (SYNCHRONIZE and THREAD_QUERY_LIMITED_INFORMATION access)
  // for its own; a null handle watches nothing.
  explicit WindowThreadWatch(HANDLE thread);
  ~WindowThreadWatch();

  // The watch of the caller's `thread`, a program's window thread.
  static WindowThreadWatch Of(HANDLE thread);
  // The watch of the thread that draws the desktop, in Wine's explorer.exe:
  // every window on the desktop goes with it, while their programs run on.
  static WindowThreadWatch OfDesktop();

  // The test has seen the end it caused: later waits no longer depend on the thread.
  void EndSeen() { end_seen_ = true; }

  HANDLE EndSignal() const override { return thread_; }
  // Whether the thread has ended without the test having seen that end.
  bool Ended() const override;
  // Which process, whether it still runs, and the exit code.
  void ReportEnd() override;

 private:
  HANDLE thread_;
  std::wstring process_name_;
  bool end_seen_ = false;
  bool reported_ = false;
};

}  // namespace e2e
