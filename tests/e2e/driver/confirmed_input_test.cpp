// What counts as input that reached the program, judged on records of the
// kind the test library keeps, among them the Alt+F4 that Wine was seen to
// alter under load: Alt taken, then F4 as a plain key without the Alt flag.

#include "confirmed_input.h"

#include <gtest/gtest.h>

namespace e2e {
namespace {

// The message carries its key flags in the high word of lparam, hence the shift by 16.
constexpr LPARAM kAltFlag = LPARAM{KF_ALTDOWN} << 16;
// Made-up handle values: they are only compared as numbers, so no window needs to exist.
HWND const kOk = reinterpret_cast<HWND>(0x230098);
HWND const kButton1 = reinterpret_cast<HWND>(0x10076);

// The serial rises with each call, and a braced list is evaluated left to right, so entries in a
// log are numbered in the order written. ClickArrived relies on that to place the press before the
// release.
LoggedMessage Taken(UINT message, WPARAM key, DWORD held = 0, LPARAM lparam = 0,
                    HWND window = kOk) {
  static LONG serial = 0;
  return {++serial, 0, kTaken, held, message, reinterpret_cast<ULONG_PTR>(window), key, lparam, {}};
}

// In the altered Alt+F4 the held state still shows Alt, so only the missing flag in F4's lparam
// makes it fail. The C without Ctrl fails on the held state instead, and the unreleased Enter on
// the counts: one press, no release.
TEST(ChordArrived, JudgesTheKeysAsTheProgramTookThem) {
  const struct {
    const char* name;
    std::vector<WORD> chord;
    std::vector<LoggedMessage> log;
    bool arrived;
  } kCases[] = {
      {"Alt+F4 as pressed",
       {VK_MENU, VK_F4},
       {Taken(WM_SYSKEYDOWN, VK_MENU, kAltHeld, kAltFlag),
        Taken(WM_SYSKEYDOWN, VK_F4, kAltHeld, kAltFlag),
        Taken(WM_SYSKEYUP, VK_F4, kAltHeld, kAltFlag), Taken(WM_KEYUP, VK_MENU)},
       true},
      {"Alt+F4 with Alt let go on the way",
       {VK_MENU, VK_F4},
       {Taken(WM_SYSKEYDOWN, VK_MENU, kAltHeld, kAltFlag), Taken(WM_KEYDOWN, VK_F4, kAltHeld),
        Taken(WM_KEYUP, VK_F4, kAltHeld), Taken(WM_KEYUP, VK_MENU)},
       false},
      {"Ctrl+C after three Enters",
       {VK_CONTROL, 'C'},
       {Taken(WM_KEYDOWN, VK_RETURN), Taken(WM_KEYUP, VK_RETURN), Taken(WM_KEYDOWN, VK_RETURN),
        Taken(WM_KEYUP, VK_RETURN), Taken(WM_KEYDOWN, VK_CONTROL, kControlHeld),
        Taken(WM_KEYDOWN, 'C', kControlHeld), Taken(WM_KEYUP, 'C', kControlHeld),
        Taken(WM_KEYUP, VK_CONTROL)},
       true},
      {"C taken with Ctrl not held",
       {VK_CONTROL, 'C'},
       {Taken(WM_KEYDOWN, VK_CONTROL, kControlHeld), Taken(WM_KEYDOWN, 'C'), Taken(WM_KEYUP, 'C'),
        Taken(WM_KEYUP, VK_CONTROL)},
       false},
      {"Enter pressed and never released", {VK_RETURN}, {Taken(WM_KEYDOWN, VK_RETURN)}, false},
      {"nothing taken", {VK_SPACE}, {}, false},
  };
  for (const auto& c : kCases) {
    // EXPECT rather than ASSERT, so one wrong case doesn't hide the rest of the table.
    EXPECT_EQ(ChordArrived(c.chord, c.log), c.arrived) << c.name;
  }
}

// The mouse move is neither press nor release and is passed over, while a double-click message
// counts as a press. A release on kButton1 fails although both counts are one.
TEST(ClickArrived, WantsThePressAndTheReleaseOnTheTarget) {
  const struct {
    const char* name;
    std::vector<LoggedMessage> log;
    bool arrived;
  } kCases[] = {
      {"a click",
       {Taken(WM_MOUSEMOVE, 0), Taken(WM_LBUTTONDOWN, MK_LBUTTON), Taken(WM_LBUTTONUP, 0)},
       true},
      {"the second of two quick clicks",
       {Taken(WM_LBUTTONDBLCLK, MK_LBUTTON), Taken(WM_LBUTTONUP, 0)},
       true},
      {"released over another window",
       {Taken(WM_LBUTTONDOWN, MK_LBUTTON), Taken(WM_LBUTTONUP, 0, 0, 0, kButton1)},
       false},
      {"pressed only", {Taken(WM_LBUTTONDOWN, MK_LBUTTON)}, false},
      {"nothing taken", {}, false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(ClickArrived(kOk, c.log), c.arrived) << c.name;
  }
}

}  // namespace
}  // namespace e2e
