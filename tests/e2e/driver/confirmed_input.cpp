/*
 * Sends a chord or a click, then judges from the messages the program's thread took whether it
 * arrived as meant, and sends it again if not. PressKeys and ClickOn each hand SendUntil an action
 * and a judge; SendUntil does the waiting, the repeating and the counting.
 */
#include "confirmed_input.h"

#include <algorithm>

#include "user_input.h"

namespace e2e {
namespace {

// Bounds the repeats, should the program's thread never get the input at all.
constexpr int kAttempts = 5;

bool IsKeyDown(UINT message) { return message == WM_KEYDOWN || message == WM_SYSKEYDOWN; }
bool IsKeyUp(UINT message) { return message == WM_KEYUP || message == WM_SYSKEYUP; }
// A second click soon after one at the same place comes as a double click.
bool IsButtonPress(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK;
}
bool IsButtonRelease(UINT message) { return message == WM_LBUTTONUP; }

// Zero for a key that is no modifier, so such a key adds no demand on those after it.
DWORD HeldFlag(WORD key) {
  switch (key) {
    case VK_CONTROL: return kControlHeld;
    case VK_SHIFT: return kShiftHeld;
    case VK_MENU: return kAltHeld;
  }
  return 0;
}

std::vector<LoggedMessage> Taken(const std::vector<LoggedMessage>& log, bool (*kind)(UINT)) {
  std::vector<LoggedMessage> taken;
  std::copy_if(log.begin(), log.end(), std::back_inserter(taken), [&](const LoggedMessage& entry) {
    return entry.how == kTaken && kind(entry.message);
  });
  return taken;
}

}  // namespace

bool ChordArrived(const std::vector<WORD>& chord, std::vector<LoggedMessage> log) {
  // The log is a copy, so entries for keys outside the chord can be dropped before counting.
  std::erase_if(log, [&](const LoggedMessage& entry) {
    return std::find(chord.begin(), chord.end(), entry.wparam) == chord.end();
  });
  const auto downs = Taken(log, IsKeyDown);
  // Equal counts rule out lost and doubled keys; the order is checked for presses only.
  if (downs.size() != chord.size() || Taken(log, IsKeyUp).size() != chord.size()) return false;
  DWORD held = 0;
  for (size_t i = 0; i < chord.size(); ++i) {
    // Only the modifiers pressed earlier in the chord are required. For Ctrl+C, held is 0 at Ctrl
    // and kControlHeld at C; further modifiers in the entry do no harm.
    if (downs[i].wparam != chord[i] || (downs[i].held & held) != held) return false;
    if ((held & kAltHeld) && !(HIWORD(downs[i].lparam) & KF_ALTDOWN)) return false;
    held |= HeldFlag(chord[i]);
  }
  return true;
}

bool ClickArrived(HWND target, const std::vector<LoggedMessage>& log) {
  const auto presses = Taken(log, IsButtonPress);
  const auto releases = Taken(log, IsButtonRelease);
  const auto window = reinterpret_cast<ULONG_PTR>(target);
  // The serials prove the order, since presses and releases were filtered into separate lists.
  return presses.size() == 1 && releases.size() == 1 && presses[0].window == window &&
         releases[0].window == window && presses[0].serial < releases[0].serial;
}

bool ConfirmedInput::SendUntil(
    const std::function<void()>& send,
    const std::function<bool(const std::vector<LoggedMessage>&)>& arrived) {
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    // Taken before sending, so that each attempt is judged on its own messages and not on those of
    // an earlier one.
    const LONG before = messages_.Last();
    send();
    // SendInput has queued the input when it returns: once the thread is idle, it has taken all of
    // it.
    if (!messages_.WaitUntilIdle()) return false;
    // Input that ended the program had its effect.
    if (messages_.Ended() || arrived(messages_.Since(before))) return true;
    // Keeps the description of the first failure only; later ones just raise the count.
    if (repeats_++ == 0) first_repeated_ = messages_.Describe(before);
  }
  return false;
}

bool ConfirmedInput::PressKeys(std::initializer_list<WORD> chord) {
  const std::vector<WORD> keys(chord);
  return SendUntil([&] { e2e::PressKeys(chord); },
                   [&](const std::vector<LoggedMessage>& log) { return ChordArrived(keys, log); });
}

bool ConfirmedInput::ClickOn(HWND target, POINT point) {
  return SendUntil(
      [&] { ClickAt(point); },
      [&](const std::vector<LoggedMessage>& log) { return ClickArrived(target, log); });
}

}  // namespace e2e
