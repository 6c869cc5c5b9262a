// The main window and the result dialog on two monitors of 1024 x 768.
//
// Wine shows two monitors only without its virtual desktop, so there is no
// window manager: windows have no frames drawn around them by one, the
// taskbar's work area is the whole monitor (the window's move into a work
// area smaller than its monitor is left to the unit tests), and the user
// cannot drag a window by its title bar; the test moves the main window
// with SetWindowPos, which ends in the same WM_WINDOWPOSCHANGED as a drag.

#include <gtest/gtest.h>

#include "program_test.h"
#include "screen_layout.h"
#include "user_input.h"
#include "waiting.h"

namespace e2e {
namespace {

constexpr RECT kPrimary{0, 0, 1024, 768};

// The harness runs each suite with its second monitor where the suite says.
template <LONG kSecondLeft>
class TwoMonitors : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    const std::vector<Monitor> monitors = Monitors();
    ASSERT_EQ(monitors.size(), 2u) << "not the layout that the suite is for";
    for (const Monitor& monitor : monitors) (monitor.primary ? primary_ : second_) = monitor;
    const RECT second{kSecondLeft, 0, kSecondLeft + 1024, 768};
    ASSERT_TRUE(EqualRect(&primary_.area, &kPrimary)) << Describe(primary_.area);
    ASSERT_TRUE(EqualRect(&second_.area, &second)) << Describe(second_.area);
    // The pointer where no window of the suite ever lies (Wine puts it at the
    // primary's centre, where the windows go). Without a window manager Wine's
    // X11 driver asks for the X focus at the server's current time until the
    // program has seen a pointer event, and at its last message's time after.
    // A window moving under the pointer mixes the two; a server slow to take
    // the requests then drops the main window's as older than the dialog's,
    // and Wine, finding the X focus on the root, gives the desktop the foreground.
    MoveMouseTo({primary_.area.right - 1, primary_.area.bottom - 1});
  }

  // Moves the main window to the middle of each monitor in turn, presses the
  // button and checks that the dialog opens centred on the same monitor.
  void ExpectTheDialogOnTheMonitorOfTheMainWindow() {
    Start();
    for (const Monitor* monitor : {&second_, &primary_}) {
      SCOPED_TRACE(Describe(monitor->area));
      ExpectTheDialogOn(*monitor);
    }
  }

  void ExpectTheDialogOn(const Monitor& monitor) {
    const RECT area = monitor.area;
    const LONG left = area.left + (area.right - area.left - 451) / 2;
    const LONG top = area.top + (area.bottom - area.top - 265) / 2;
    ASSERT_TRUE(SetWindowPos(main_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
    ASSERT_TRUE(WaitUntil([&] { return RectInParent(main_).left == left; }));
    HWND dialog = PressForDialog(kCanOperate);
    ASSERT_NE(dialog, nullptr);
    const RECT rect = RectInParent(dialog);
    EXPECT_EQ(rect.left, area.left + (area.right - area.left - (rect.right - rect.left)) / 2);
    EXPECT_EQ(rect.top, area.top + (area.bottom - area.top - (rect.bottom - rect.top)) / 2);
    CloseDialog(dialog);
  }

  Monitor primary_{}, second_{};
};

using MonitorsSideBySide = TwoMonitors<1024>;
using SecondMonitorOnTheLeft = TwoMonitors<-1024>;

TEST_F(MonitorsSideBySide, OpensAtTheDesktopsCentreAcrossBothMonitors) {
  Start();
  // (2048 - 451) div 2, (768 - 265) div 2: the window spans the two monitors
  // and lies wholly on them, so it stays where the desktop's centre is.
  const RECT rect = RectInParent(main_);
  EXPECT_EQ(rect.left, 798);
  EXPECT_EQ(rect.top, 251);
}

TEST_F(SecondMonitorOnTheLeft, OpensWhollyOnThePrimaryThatHoldsMostOfIt) {
  Start();
  // The desktop's centre, x 798, would leave 225 pixels right of the
  // primary on no monitor; the window moves left just enough.
  const RECT rect = RectInParent(main_);
  EXPECT_EQ(rect.left, 1024 - 451);
  EXPECT_EQ(rect.top, 251);
  EXPECT_TRUE(LiesWhollyOn(rect, primary_)) << Describe(rect);
}

TEST_F(MonitorsSideBySide, TheDialogOpensOnTheMonitorOfTheMainWindow) {
  ExpectTheDialogOnTheMonitorOfTheMainWindow();
}

TEST_F(SecondMonitorOnTheLeft, TheDialogOpensOnTheMonitorOfTheMainWindow) {
  ExpectTheDialogOnTheMonitorOfTheMainWindow();
}

}  // namespace
}  // namespace e2e
