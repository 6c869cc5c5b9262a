// The main window as a user first meets it, its keys, and the ways to close it.

#include <gtest/gtest.h>

#include "program_test.h"
#include "user_input.h"
#include "waiting.h"

namespace e2e {
namespace {

using MainWindow = ProgramTest;

void ExpectRect(const RECT& rect, LONG left, LONG top, LONG width, LONG height) {
  EXPECT_EQ(rect.left, left);
  EXPECT_EQ(rect.top, top);
  EXPECT_EQ(rect.right - rect.left, width);
  EXPECT_EQ(rect.bottom - rect.top, height);
}

// For a window that is still being moved: waits for the rectangle first.
void ExpectRectSoon(HWND window, LONG left, LONG top, LONG width, LONG height) {
  WaitUntil([&] {
    const RECT rect = RectInParent(window);
    return rect.left == left && rect.top == top && rect.right - rect.left == width &&
           rect.bottom - rect.top == height;
  });
  ExpectRect(RectInParent(window), left, top, width, height);
}

TEST_F(MainWindow, OpensCentredOnTheDesktopWithTheFocusOnTheButton) {
  Start();
  ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
  // (1024 - 451) div 2, (768 - 265) div 2
  ExpectRectSoon(main_, 286, 251, 451, 265);
  HWND label = FindChild(main_, kLabelCaption);
  ASSERT_NE(label, nullptr);
  ExpectRect(RectInParent(label), 144, 64, 169, 20);
  HWND button = Button1();
  ASSERT_NE(button, nullptr);
  ExpectRect(RectInParent(button), 144, 96, 153, 41);
  EXPECT_TRUE(WaitForForeground(main_));
  EXPECT_TRUE(WaitForFocus(button));
  EXPECT_FALSE(IsZoomed(main_));

  // The application's own window, of no size, carries the title and owns the main window.
  HWND application = ApplicationWindow();
  ASSERT_NE(application, nullptr);
  EXPECT_EQ(WindowText(application), kTitle);
  EXPECT_EQ(program_->FindWindow(kTitle), nullptr);
}

TEST_F(MainWindow, EnterSpaceAndAClickPressTheButton) {
  Start();
  const struct {
    const char* name;
    void (*press)(HWND button);
  } kPresses[] = {
      {"Enter", [](HWND) { PressKeys({VK_RETURN}); }},
      {"Space", [](HWND) { PressKeys({VK_SPACE}); }},
      {"click", [](HWND button) { ClickAt(CentreOf(button)); }},
      {"Enter again", [](HWND) { PressKeys({VK_RETURN}); }},
  };
  for (const auto& press : kPresses) {
    SCOPED_TRACE(press.name);
    ASSERT_TRUE(WaitForForeground(main_));
    press.press(Button1());
    HWND dialog = program_->WaitForWindow(kCanOperate.caption);
    ASSERT_NE(dialog, nullptr);
    CloseDialog(dialog);
    EXPECT_TRUE(WaitForFocus(Button1()));
  }
}

TEST_F(MainWindow, SpacePressesTheButtonOnRelease) {
  Start();
  ASSERT_TRUE(WaitForForeground(main_));
  KeyDown(VK_SPACE);
  EXPECT_TRUE(StaysWithoutDialog(kCanOperate));
  KeyUp(VK_SPACE);
  HWND dialog = program_->WaitForWindow(kCanOperate.caption);
  ASSERT_NE(dialog, nullptr);
  CloseDialog(dialog);
}

TEST_F(MainWindow, ModifiedEnterEscapeAndF1DoNotPressTheButton) {
  Start();
  const NamedKeys kKeys[] = {
      {"Shift+Enter", {VK_SHIFT, VK_RETURN}},
      {"Ctrl+Enter", {VK_CONTROL, VK_RETURN}},
      {"Escape", {VK_ESCAPE}},
      {"F1", {VK_F1}},
      {"Tab", {VK_TAB}},
  };
  for (const auto& key : kKeys) {
    SCOPED_TRACE(key.name);
    ASSERT_TRUE(WaitForForeground(main_));
    EXPECT_TRUE(Confirmed().PressKeys(key.keys));
    EXPECT_TRUE(StaysWithoutDialog(kCanOperate));
    EXPECT_TRUE(WaitForFocus(Button1()));
  }
  // The window still takes a real press after all of them.
  CloseDialog(PressForDialog(kCanOperate));
}

TEST_F(MainWindow, EveryWayOfClosingEndsTheProgramWithExitCodeZero) {
  const struct {
    const char* name;
    void (*close)(ConfirmedInput& input, HWND main, HWND application);
  } kWays[] = {
      {"close box",
       [](ConfirmedInput&, HWND main, HWND) {
         const auto close_box = PointOnPart(main, HTCLOSE);
         ASSERT_TRUE(close_box.has_value());
         ClickAt(*close_box);
       }},
      {"Alt+F4",
       [](ConfirmedInput& input, HWND, HWND) {
         EXPECT_TRUE(input.PressKeys({VK_MENU, VK_F4}));
       }},
      // What Close in the window menu sends.
      {"window menu",
       [](ConfirmedInput&, HWND main, HWND) { PostMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0); }},
      // What Close in the taskbar button's menu sends: to the window that carries the button.
      {"taskbar menu",
       [](ConfirmedInput&, HWND, HWND application) {
         PostMessageW(application, WM_SYSCOMMAND, SC_CLOSE, 0);
       }},
  };
  for (const auto& way : kWays) {
    SCOPED_TRACE(way.name);
    Start();
    ASSERT_TRUE(WaitForForeground(main_));
    way.close(Confirmed(), main_, ApplicationWindow());
    EXPECT_EQ(program_->WaitForExit(), 0u);
  }
}

TEST_F(MainWindow, StartedMaximisedFillsTheScreenAndRestoresCentred) {
  Start(SW_SHOWMAXIMIZED);
  RECT work_area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work_area, 0);
  EXPECT_TRUE(WaitUntil([&] {
    const RECT rect = RectInParent(main_);
    return IsZoomed(main_) && rect.left <= work_area.left && rect.top <= work_area.top &&
           rect.right >= work_area.right && rect.bottom >= work_area.bottom;
  }));
  // The controls keep their places.
  ExpectRect(RectInParent(Button1()), 144, 96, 153, 41);

  ASSERT_TRUE(WaitForForeground(main_));
  const auto caption = PointOnPart(main_, HTCAPTION);
  ASSERT_TRUE(caption.has_value());
  DoubleClickAt(*caption);
  ASSERT_TRUE(WaitUntil([&] { return !IsZoomed(main_); }));
  ExpectRectSoon(main_, 286, 251, 451, 265);
}

TEST_F(MainWindow, StartedMinimisedShowsOnlyWhenRestored) {
  Start(SW_SHOWMINNOACTIVE);
  Pause(kQuietPeriod);
  EXPECT_TRUE(!IsWindowVisible(main_) || IsIconic(main_));
  HWND application = ApplicationWindow();
  ASSERT_NE(application, nullptr);
  // What a click on the taskbar button sends to the window that carries it.
  PostMessageW(application, WM_SYSCOMMAND, SC_RESTORE, 0);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main_) && !IsIconic(main_); }));
  ExpectRectSoon(main_, 286, 251, 451, 265);
  EXPECT_TRUE(WaitForForeground(main_));
  EXPECT_TRUE(WaitForFocus(Button1()));
}

// A drag of the frame in Wine's virtual desktop now and then lost its last
// moves, so the test sizes the window directly: the window gets the same
// WM_SIZE as at the end of a drag.
TEST_F(MainWindow, ScrollsWhenTheClientAreaIsSmallerThanItsControls) {
  Start();
  RECT outer = RectInParent(main_);
  RECT client{};
  GetClientRect(main_, &client);
  // The frame and title bar around the client area, without scroll bars.
  const LONG frame_width = (outer.right - outer.left) - client.right;
  const LONG frame_height = (outer.bottom - outer.top) - client.bottom;
  // The controls reach to x 313 (Label1's right edge) and y 137 (Button1's bottom edge).
  const struct {
    LONG client_width, client_height;
    bool horizontal, vertical;
  } kSizes[] = {
      {300, 200, true, false},
      {400, 120, false, true},
      {300, 120, true, true},
      {420, 220, false, false},
  };
  for (const auto& size : kSizes) {
    SCOPED_TRACE(testing::Message() << size.client_width << " x " << size.client_height);
    ASSERT_TRUE(SetWindowPos(main_, nullptr, 0, 0, size.client_width + frame_width,
                             size.client_height + frame_height, SWP_NOMOVE | SWP_NOZORDER));
    const auto bars = [&] {
      const auto style = GetWindowLongPtrW(main_, GWL_STYLE);
      return std::pair{(style & WS_HSCROLL) != 0, (style & WS_VSCROLL) != 0};
    };
    EXPECT_TRUE(WaitUntil([&] { return bars() == std::pair{size.horizontal, size.vertical}; }));
    // The controls never move with the window.
    if (!size.horizontal && !size.vertical) ExpectRect(RectInParent(Button1()), 144, 96, 153, 41);
  }
}

}  // namespace
}  // namespace e2e
