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

TEST_F(MainWindow, OpensCentredOnTheDesktopWithTheFocusOnTheButton) {
  Start();
  ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
  // (1024 - 451) div 2, (768 - 265) div 2
  ExpectRect(RectInParent(main_), 286, 251, 451, 265);
  HWND label = FindChild(main_, kLabelCaption);
  ASSERT_NE(label, nullptr);
  ExpectRect(RectInParent(label), 144, 64, 169, 20);
  HWND button = Button1();
  ASSERT_NE(button, nullptr);
  ExpectRect(RectInParent(button), 144, 96, 153, 41);
  EXPECT_TRUE(WaitForForeground(main_));
  EXPECT_EQ(FocusedWindow(), button);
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
    EXPECT_EQ(FocusedWindow(), Button1());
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
  const struct {
    const char* name;
    std::initializer_list<WORD> keys;
  } kKeys[] = {
      {"Shift+Enter", {VK_SHIFT, VK_RETURN}},
      {"Ctrl+Enter", {VK_CONTROL, VK_RETURN}},
      {"Escape", {VK_ESCAPE}},
      {"F1", {VK_F1}},
      {"Tab", {VK_TAB}},
  };
  for (const auto& key : kKeys) {
    SCOPED_TRACE(key.name);
    ASSERT_TRUE(WaitForForeground(main_));
    PressKeys(key.keys);
    EXPECT_TRUE(StaysWithoutDialog(kCanOperate));
    EXPECT_EQ(FocusedWindow(), Button1());
  }
  // The window still takes a real press after all of them.
  CloseDialog(PressForDialog(kCanOperate));
}

TEST_F(MainWindow, EveryWayOfClosingEndsTheProgramWithExitCodeZero) {
  const struct {
    const char* name;
    void (*close)(HWND main, HWND application);
  } kWays[] = {
      {"close box",
       [](HWND main, HWND) {
         const auto close_box = PointOnPart(main, HTCLOSE);
         ASSERT_TRUE(close_box.has_value());
         ClickAt(*close_box);
       }},
      {"Alt+F4", [](HWND, HWND) { PressKeys({VK_MENU, VK_F4}); }},
      // What Close in the window menu sends.
      {"window menu", [](HWND main, HWND) { PostMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0); }},
      // What Close in the taskbar button's menu sends: to the window that carries the button.
      {"taskbar menu",
       [](HWND, HWND application) { PostMessageW(application, WM_SYSCOMMAND, SC_CLOSE, 0); }},
  };
  for (const auto& way : kWays) {
    SCOPED_TRACE(way.name);
    Start();
    ASSERT_TRUE(WaitForForeground(main_));
    way.close(main_, ApplicationWindow());
    EXPECT_EQ(program_->WaitForExit(), 0u);
  }
}

TEST_F(MainWindow, StartedMaximisedFillsTheScreenAndRestoresCentred) {
  Start(SW_SHOWMAXIMIZED);
  ASSERT_TRUE(WaitUntil([&] { return IsZoomed(main_) != FALSE; }));
  RECT client{};
  GetClientRect(main_, &client);
  MapWindowPoints(main_, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
  EXPECT_LE(client.left, 0);
  EXPECT_GE(client.right, 1024);
  // The controls keep their places.
  ExpectRect(RectInParent(Button1()), 144, 96, 153, 41);

  ASSERT_TRUE(WaitForForeground(main_));
  const auto caption = PointOnPart(main_, HTCAPTION);
  ASSERT_TRUE(caption.has_value());
  DoubleClickAt(*caption);
  ASSERT_TRUE(WaitUntil([&] { return !IsZoomed(main_); }));
  ExpectRect(RectInParent(main_), 286, 251, 451, 265);
}

}  // namespace
}  // namespace e2e
