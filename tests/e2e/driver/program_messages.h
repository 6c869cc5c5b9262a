#pragma once
// What the program's window thread handled, as the test library records it
// inside the program: the messages it took from its queue and those sent to
// its windows, so that a test can tell whether its input reached the program.

#include <windows.h>

#include <string>
#include <vector>

#include "message_log.h"
#include "program.h"

namespace e2e {

class ProgramMessages {
 public:
  // Starts the record in the thread of `window`, a window of `program`.
  ProgramMessages(const Program& program, HWND window);

  bool Started() const { return started_; }
  // The serial of the last message recorded so far; 0 before the first.
  LONG Last() const;
  // The messages recorded after `serial`, oldest first (as many as the record still holds).
  std::vector<LoggedMessage> Since(LONG serial) const;
  // The same, one line each, for a failure message.
  std::string Describe(LONG serial) const;

  // Waits until the thread has handled everything queued to it so far and
  // waits in its message loop with nothing left to do, or the program has ended.
  bool WaitUntilIdle();
  bool Ended() const;

 private:
  bool Read(const void* remote, void* buffer, size_t bytes) const;

  const Program& program_;
  HWND window_;
  bool started_ = false;
  const void* next_ = nullptr;
  const void* log_ = nullptr;
  const void* rested_after_ = nullptr;
  LONG_PTR marker_ = 0;
};

}  // namespace e2e
