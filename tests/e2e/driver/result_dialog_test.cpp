// The result dialog: its kinds, its keys, its copy, and the main window while it is open.

#include <gtest/gtest.h>

#include "clipboard.h"
#include "program_test.h"
#include "regional_format.h"
#include "screen_picture.h"
#include "user_input.h"
#include "waiting.h"

namespace e2e {
namespace {

using ResultDialog = ProgramTest;

const std::wstring kSentinel = L"left by the test";

// Copies with Ctrl+C and waits until the clipboard holds the dialog's text.
bool CopiesItsText(ConfirmedInput& input, const Outcome& outcome) {
  PutClipboardText(kSentinel);
  return input.PressKeys({VK_CONTROL, 'C'}) &&
         WaitUntil([&] { return ClipboardWideText() == CopiedText(outcome); });
}

TEST_F(ResultDialog, ShowsTheOutcomeOfTheFormatInForceAndCopiesItsText) {
  const struct {
    const wchar_t* short_date;
    const Outcome& outcome;
  } kFormats[] = {
      {L"yyyy/M/d", kCanOperate},
      {L"yyyy/MM/dd", kCanOperate},
      {L"dd/MM/yyyy", kCannotOperate},
      {L"yyyy-MM-dd", kCannotOperate},
  };
  for (const auto& format : kFormats) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(format.short_date)));
    WriteUserShortDate(format.short_date);
    Start();
    HWND dialog = PressForDialog(format.outcome);
    ASSERT_NE(dialog, nullptr);

    // A fixed dialog frame, owned by the window that carries the taskbar button.
    const auto style = GetWindowLongPtrW(dialog, GWL_STYLE);
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), ApplicationWindow());
    RECT rect = RectInParent(dialog);
    EXPECT_EQ(rect.left, (1024 - (rect.right - rect.left)) / 2);
    EXPECT_EQ(rect.top, (768 - (rect.bottom - rect.top)) / 2);

    EXPECT_TRUE(WaitUntil([&] { return ShowsStandardIcon(dialog, format.outcome.standard_icon); }));
    EXPECT_FALSE(ShowsStandardIcon(dialog, format.outcome.other_icon));
    HWND ok = FindChild(dialog, L"OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(WaitForFocus(ok));
    EXPECT_FALSE(IsWindowEnabled(main_));

    // Twice: the second copy plays the sound and writes the same text again.
    ASSERT_EQ(DefaultSounds(), 0u);
    for (unsigned long copy = 1; copy <= 2; ++copy) {
      SCOPED_TRACE(copy);
      ASSERT_TRUE(CopiesItsText(Confirmed(), format.outcome));
      EXPECT_EQ(DefaultSounds(), copy);
      EXPECT_EQ(ClipboardAnsiText(), CopiedAnsiText(format.outcome));
      EXPECT_TRUE(IsWindowVisible(dialog));
    }
    CloseDialog(dialog);
    EXPECT_TRUE(IsWindowEnabled(main_));
  }
}

TEST_F(ResultDialog, ClosesByItsButtonItsKeysAndItsCloseBox) {
  Start();
  const struct {
    const char* name;
    void (*dismiss)(ConfirmedInput& input, HWND dialog);
  } kWays[] = {
      {"Enter", [](ConfirmedInput& input, HWND) { EXPECT_TRUE(input.PressKeys({VK_RETURN})); }},
      {"Escape", [](ConfirmedInput& input, HWND) { EXPECT_TRUE(input.PressKeys({VK_ESCAPE})); }},
      {"Space", [](ConfirmedInput& input, HWND) { EXPECT_TRUE(input.PressKeys({VK_SPACE})); }},
      {"click on OK",
       [](ConfirmedInput& input, HWND dialog) {
         HWND ok = FindChild(dialog, L"OK");
         EXPECT_TRUE(input.ClickOn(ok, CentreOf(ok)));
       }},
      {"Alt+F4",
       [](ConfirmedInput& input, HWND) {
         EXPECT_TRUE(input.PressKeys({VK_MENU, VK_F4}));
       }},
      {"close box",
       [](ConfirmedInput&, HWND dialog) {
         const auto close_box = PointOnPart(dialog, HTCLOSE);
         ASSERT_TRUE(close_box.has_value());
         ClickAt(*close_box);
       }},
  };
  for (const auto& way : kWays) {
    SCOPED_TRACE(way.name);
    HWND dialog = PressForDialog(kCanOperate);
    ASSERT_NE(dialog, nullptr);
    way.dismiss(Confirmed(), dialog);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(dialog); }));
    // Back to the main window, which takes the next press.
    EXPECT_TRUE(WaitForForeground(main_));
    EXPECT_TRUE(IsWindowEnabled(main_));
    EXPECT_TRUE(WaitForFocus(Button1()));
    EXPECT_EQ(WaitForSingleObject(program_->Process(), 0), static_cast<DWORD>(WAIT_TIMEOUT));
  }
}

TEST_F(ResultDialog, StaysOpenUnderModifiedEnterAndEscape) {
  Start();
  HWND dialog = PressForDialog(kCanOperate);
  ASSERT_NE(dialog, nullptr);
  const NamedKeys kKeys[] = {
      {"Shift+Enter", {VK_SHIFT, VK_RETURN}},
      {"Ctrl+Enter", {VK_CONTROL, VK_RETURN}},
      {"Shift+Escape", {VK_SHIFT, VK_ESCAPE}},
      {"Ctrl+Escape", {VK_CONTROL, VK_ESCAPE}},
      {"F1", {VK_F1}},
  };
  for (const auto& key : kKeys) {
    SCOPED_TRACE(key.name);
    ASSERT_TRUE(WaitForForeground(dialog));
    EXPECT_TRUE(Confirmed().PressKeys(key.keys));
    // Input is handled in order: a copy after the key proves the dialog outlived it.
    ASSERT_TRUE(CopiesItsText(Confirmed(), kCanOperate));
  }
  CloseDialog(dialog);
}

TEST_F(ResultDialog, CopiesNothingButOnCtrlCAlone) {
  Start();
  HWND dialog = PressForDialog(kCanOperate);
  ASSERT_NE(dialog, nullptr);
  PutClipboardText(kSentinel);
  ASSERT_EQ(DefaultSounds(), 0u);
  const NamedKeys kKeys[] = {
      {"Ctrl+Shift+C", {VK_CONTROL, VK_SHIFT, 'C'}},
      {"Ctrl+Alt+C", {VK_CONTROL, VK_MENU, 'C'}},
      {"C", {'C'}},
      {"Shift+C", {VK_SHIFT, 'C'}},
  };
  for (const auto& key : kKeys) {
    SCOPED_TRACE(key.name);
    // Once the program's thread has taken the keys and rests, a copy would have happened.
    EXPECT_TRUE(Confirmed().PressKeys(key.keys));
    EXPECT_EQ(ClipboardWideText(), kSentinel);
    EXPECT_EQ(DefaultSounds(), 0u);
    EXPECT_TRUE(IsWindowVisible(dialog));
  }
  EXPECT_TRUE(CopiesItsText(Confirmed(), kCanOperate));
  EXPECT_EQ(DefaultSounds(), 1u);
  CloseDialog(dialog);
}

TEST_F(ResultDialog, ReportsAClipboardHeldByAnotherProgramAndStaysOpen) {
  Start();
  HWND dialog = PressForDialog(kCanOperate);
  ASSERT_NE(dialog, nullptr);
  PutClipboardText(kSentinel);
  ASSERT_EQ(DefaultSounds(), 0u);
  {
    ClipboardHold hold;
    ASSERT_TRUE(hold.Holding());
    // Sent as it is: the error report runs a loop of its own, not the program's,
    // so no rest of the program's would confirm it while the report is open.
    PressKeys({VK_CONTROL, 'C'});
    HWND report = program_->WaitForWindow(kTitle);
    ASSERT_NE(report, nullptr) << "no error report";
    // The sound comes before the failure.
    EXPECT_EQ(DefaultSounds(), 1u);
    EXPECT_NE(FindChild(report, L"Cannot open clipboard."), nullptr);
    ASSERT_TRUE(WaitForForeground(report));
    EXPECT_TRUE(WaitUntil([&] { return ShowsStandardIcon(report, IDI_HAND); }));
    PressKeys({VK_RETURN});
    ASSERT_TRUE(program_->WaitUntilGone(kTitle));
  }
  EXPECT_EQ(ClipboardWideText(), kSentinel);
  // The dialog is still open and copies once the clipboard is free.
  EXPECT_TRUE(IsWindowVisible(dialog));
  ASSERT_TRUE(WaitForForeground(dialog));
  EXPECT_TRUE(CopiesItsText(Confirmed(), kCanOperate));
  CloseDialog(dialog);
}

TEST_F(ResultDialog, KeepsTheMainWindowFromASecondPress) {
  Start();
  HWND dialog = PressForDialog(kCanOperate);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(IsWindowEnabled(main_));
  ClickAt(CentreOf(Button1()));
  Pause(kQuietPeriod);
  // Still the one dialog, still in front.
  EXPECT_EQ(program_->FindWindow(kCanOperate.caption), dialog);
  EXPECT_TRUE(WaitForForeground(dialog));
  CloseDialog(dialog);
  // The click was not kept for later either.
  EXPECT_TRUE(StaysWithoutDialog(kCanOperate));
}

}  // namespace
}  // namespace e2e
