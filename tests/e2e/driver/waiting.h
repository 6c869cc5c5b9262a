#pragma once
// Bounded waiting: every wait of the suite ends, by success or by its limit.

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
// windows (the clipboard holder) responsive meanwhile.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = kPatience);

// Lets `period` pass while this thread's windows stay responsive.
void Pause(std::chrono::milliseconds period);

}  // namespace e2e
