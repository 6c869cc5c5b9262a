#pragma once
// Input whose arrival the program's window thread confirms. Wine was seen to
// alter input on the way under load: a held Alt let go between the keys of a
// chord just after a window took the focus, so that Alt+F4 came as a plain
// F4. Input that provably did not arrive as sent is sent again, and counted,
// so that a reader sees how often; input that arrived is never repeated, so a
// program that ignores it still fails its test.

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "program_messages.h"

namespace e2e {

// Whether the thread's record since the input shows every key of `chord`
// taken in order, each with the modifiers before it held (Alt also in the
// message itself, where the system looks for it), and every key released.
// Other keys, typed before, are no part of it.
bool ChordArrived(const std::vector<WORD>& chord, std::vector<LoggedMessage> log);
// Whether it shows one press of the left button and then its release, both on `target`.
bool ClickArrived(HWND target, const std::vector<LoggedMessage>& log);

class ConfirmedInput {
 public:
  explicit ConfirmedInput(ProgramMessages& messages) : messages_(messages) {}

  // Presses the keys as PressKeys does, until the program's thread has taken
  // every key of the chord with the ones before it held.
  bool PressKeys(std::initializer_list<WORD> chord);
  // Clicks at `point` until the program's thread has taken the button's press
  // and its release, both on `target`.
  bool ClickOn(HWND target, POINT point);

  // How many times input was sent again, and what the program got the first such time.
  int Repeats() const { return repeats_; }
  const std::string& FirstRepeated() const { return first_repeated_; }

 private:
  bool SendUntil(const std::function<void()>& send,
                 const std::function<bool(const std::vector<LoggedMessage>&)>& arrived);

  ProgramMessages& messages_;
  int repeats_ = 0;
  std::string first_repeated_;
};

}  // namespace e2e
