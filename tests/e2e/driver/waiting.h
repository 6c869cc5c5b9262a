#pragma once
// Bounded waiting: every wait of the suite ends, by success, by its limit, or
// at once when a process that it waits on has ended.

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

namespace e2e {

// Long enough for a slow Wine start on a busy machine; a test waits this
// long only when it fails.
inline constexpr std::chrono::milliseconds kPatience{60000};

// How long a test lets the program misbehave before it concludes that an
// input had no effect. A slower machine can only hide a fault, never fail a test.
inline constexpr std::chrono::milliseconds kQuietPeriod{700};

// Polls `done` until it holds or `limit` passes, keeping this thread's own
// windows (the clipboard holder) responsive meanwhile. It also ends, woken by
// the process's end itself, once a watched process has ended (see ProcessWatch).
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = kPatience);

// Lets `period` pass while this thread's windows stay responsive.
void Pause(std::chrono::milliseconds period);

// The window thread of a process that the waits of this thread depend on,
// as long as the watch lives. Once that thread has ended (with its process,
// or alone: its windows go with it either way), a wait whose condition does
// not hold can never come true: the wait then ends at once, and the first to
// end so fails the test, naming the process and the exit code, instead of
// every wait running out its limit one after another.
class WindowThreadWatch {
 public:
  // Takes `thread` (SYNCHRONIZE and THREAD_QUERY_LIMITED_INFORMATION access)
  // for its own; a null handle watches nothing.
  explicit WindowThreadWatch(HANDLE thread);
  ~WindowThreadWatch();
  WindowThreadWatch(const WindowThreadWatch&) = delete;
  WindowThreadWatch& operator=(const WindowThreadWatch&) = delete;

  // The watch of the caller's `thread`, a program's window thread.
  static WindowThreadWatch Of(HANDLE thread);
  // The watch of the thread that draws the desktop, in Wine's explorer.exe:
  // every window on the desktop goes with it, while their programs run on.
  static WindowThreadWatch OfDesktop();

  // The test has seen the end it caused: later waits no longer depend on the thread.
  void EndSeen() { end_seen_ = true; }

  HANDLE Handle() const { return thread_; }
  // Whether the thread has ended without the test having seen that end.
  bool EndedUnseen() const;
  // The failure for that end, once per watch: which process, whether it
  // still runs, and the exit code.
  void ReportEnd();

 private:
  HANDLE thread_;
  std::wstring process_name_;
  bool end_seen_ = false;
  bool reported_ = false;
};

}  // namespace e2e
