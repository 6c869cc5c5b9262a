#pragma once
// Bounded waiting: every wait of the suite ends, by success, by its limit, or
// at once when a process that it waits on has ended.

#include <windows.h>

#include <chrono>
#include <functional>

namespace e2e {

// Long enough for a slow Wine start on a busy machine; a test waits this
// long only when it fails.
inline constexpr std::chrono::milliseconds kPatience{60000};

// How long a test lets the program misbehave before it concludes that an
// input had no effect. A slower machine can only hide a fault, never fail a test.
inline constexpr std::chrono::milliseconds kQuietPeriod{700};

// Polls `done` until it holds or `limit` passes, keeping this thread's own
// windows (the clipboard holder) responsive meanwhile. It also ends once a
// registered end has come (WaitEnder), and `done` does not hold after it.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = kPatience);

// Lets `period` pass while this thread's windows stay responsive.
void Pause(std::chrono::milliseconds period);

// An end after which no wait of this thread can come true unless it already
// has: while one is registered (its lifetime), every wait also ends at once
// when it comes, woken by it (WindowThreadWatch is the one kind).
class WaitEnder {
 public:
  WaitEnder(const WaitEnder&) = delete;
  WaitEnder& operator=(const WaitEnder&) = delete;

  // Signalled when the end comes; null for none.
  virtual HANDLE EndSignal() const = 0;
  // Whether the end has come and still counts.
  virtual bool Ended() const = 0;
  // Fails the test for the end, the first time only.
  virtual void ReportEnd() = 0;

 protected:
  WaitEnder();
  ~WaitEnder();
};

}  // namespace e2e
