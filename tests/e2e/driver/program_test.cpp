/*
 * Gives each test a program, its main window and the steps that tests share. Start sets program_
 * and main_, which nearly all the other steps use, so it must come first. The message record and
 * the confirmed input are made on first use and are tied to one process, so each new start drops
 * them. Steps that press keys first wait for the right window to be in front, because keys go to
 * whatever has the foreground.
 */
#include "program_test.h"

#include "clipboard.h"
#include "inside_program.h"
#include "regional_format.h"
#include "user_input.h"
#include "waiting.h"

namespace e2e {
namespace {

const std::wstring kDivider(27, L'-');

}  // namespace

std::wstring CopiedText(const Outcome& outcome) {
  // Seven lines, each ended by CR LF, the last one too. The spaces after OK are part of the
  // expected text.
  return kDivider + L"\r\n" + outcome.caption + L"\r\n" + kDivider + L"\r\n" + outcome.message +
         L"\r\n" + kDivider + L"\r\n" + L"OK   \r\n" + kDivider + L"\r\n";
}

std::string CopiedAnsiText(const Outcome& outcome) {
  const std::string divider(27, '-');
  const std::wstring caption = outcome.caption;
  // Copying the caption character by character is right only for ASCII, which both outcomes use.
  // The message is not ASCII, so its bytes are kept ready in the outcome.
  return divider + "\r\n" + std::string(caption.begin(), caption.end()) + "\r\n" + divider +
         "\r\n" + outcome.message_in_code_page_950 + "\r\n" + divider + "\r\n" + "OK   \r\n" +
         divider + "\r\n";
}

void ProgramTest::SetUp() {
  WriteUserShortDate(kDefaultShortDate);
  WriteLogPixels(96);
}

void ProgramTest::TearDown() {
  // The reverse of the order of creation: the input is built on the record, and the record holds a
  // reference to the program.
  confirmed_.reset();
  messages_.reset();
  // This ends a process that still runs, so the settings below are put back after it has gone.
  program_.reset();
  WriteUserShortDate(kDefaultShortDate);
  WriteLogPixels(96);
}

void ProgramTest::Start(std::optional<WORD> show) {
  confirmed_.reset();
  messages_.reset();
  // The new process starts before the assignment destroys the old Program, so if the earlier one
  // still runs, both exist for a moment.
  program_ = std::make_unique<Program>(PathFromEnvironment(L"DFC_APP"), show);
  const bool minimised =
      show == SW_SHOWMINNOACTIVE || show == SW_SHOWMINIMIZED || show == SW_MINIMIZE;
  if (minimised) {
    // A minimised start may leave the main window hidden, so the search takes hidden windows too;
    // WaitForWindow would miss it.
    WaitUntil([&] { return (main_ = program_->FindWindow(kMainCaption, false)) != nullptr; });
  } else {
    main_ = program_->WaitForWindow(kMainCaption);
  }
  ASSERT_NE(main_, nullptr) << "the main window did not appear";
}

bool ProgramTest::WaitForFocus(HWND window) const {
  // GetFocus would see only the focus of the test's own thread, so the program's window thread is
  // asked by its id.
  const DWORD thread = GetWindowThreadProcessId(main_, nullptr);
  return WaitUntil([&] {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(thread, &info) && info.hwndFocus == window;
  });
}

std::optional<POINT> ProgramTest::PointOnPart(HWND window, LRESULT part) {
  RECT rect{};
  GetWindowRect(window, &rect);
  // The title bar's boxes lie near the right end of its top band; ask the window itself where.
  for (LONG y = rect.top; y < rect.top + 40 && y < rect.bottom; y += 2) {
    // Steps of 2 over 40 by 200 pixels make at most 20 rows of 100 points. Rows go from the top
    // and points from the right, and the first hit wins.
    for (LONG x = rect.right - 1; x > rect.right - 200 && x > rect.left; x -= 2) {
      DWORD_PTR hit = 0;
      // WM_NCHITTEST takes screen coordinates, as GetWindowRect gives them, so the point needs no
      // conversion.
      SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG,
                          static_cast<UINT>(kPatience.count()), &hit);
      if (static_cast<LRESULT>(hit) == part) return POINT{x, y};
    }
  }
  return {};
}

HWND ProgramTest::PressForDialog(const Outcome& outcome) {
  // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. The steps
  // therefore run on after a failure, and callers must be ready for null.
  EXPECT_TRUE(WaitForForeground(main_));
  PressKeys({VK_RETURN});
  HWND dialog = program_->WaitForWindow(outcome.caption);
  EXPECT_NE(dialog, nullptr) << "no dialog captioned "
                             << testing::PrintToString(std::wstring(outcome.caption));
  EXPECT_TRUE(dialog && WaitForForeground(dialog));
  return dialog;
}

bool ProgramTest::StaysWithoutDialog(const Outcome& outcome) const {
  // Waits out the whole period and then looks once.
  Pause(kQuietPeriod);
  return program_->FindWindow(outcome.caption) == nullptr;
}

std::optional<unsigned long> ProgramTest::DefaultSounds() const {
  const auto count = CallInside(*program_, "CountMessageBeeps");
  // The test library's answer when the program has no MessageBeep to count.
  if (count == 0xFFFFFFFF) return {};
  return count;
}

void ProgramTest::CloseDialog(HWND dialog) {
  ASSERT_TRUE(WaitForForeground(dialog));
  PressKeys({VK_RETURN});
  // False for a hidden window and for one already destroyed, so it does not matter how the dialog
  // goes away.
  ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(dialog); }));
  ASSERT_TRUE(WaitForMainWindowBack());
}

testing::AssertionResult ProgramTest::WaitForMainWindowBack() const {
  const DWORD thread = GetWindowThreadProcessId(main_, nullptr);
  bool desktop_took_it = false;
  WaitUntil([&] {
    const HWND front = GetForegroundWindow();
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // Set anew at each look, so after the wait it holds the last state seen. The desktop in front
    // counts only when the program's thread has no active window as well.
    desktop_took_it = front == GetDesktopWindow() && GetGUIThreadInfo(thread, &info) &&
                      info.hwndActive == nullptr;
    return front == main_ || desktop_took_it;
  });
  if (GetForegroundWindow() == main_) return testing::AssertionSuccess();
  if (desktop_took_it) {
    // Wine's X11 driver does this without a window manager when it sees the X
    // focus leave the program for no window of its own; only input would undo it.
    return testing::AssertionFailure()
           << "the desktop took the foreground from the program, which has no active window left: "
              "Wine lost the X focus (see TwoMonitors in two_monitors_test.cpp)";
  }
  return testing::AssertionFailure() << "the main window did not get the foreground back";
}

ProgramMessages& ProgramTest::Messages() {
  if (!messages_) {
    // Needs the program and its main window, so Start must have succeeded before.
    messages_ = std::make_unique<ProgramMessages>(*program_, main_);
    EXPECT_TRUE(messages_->Started()) << "the test library did not start its record in the program";
  }
  return *messages_;
}

ConfirmedInput& ProgramTest::Confirmed() {
  if (!confirmed_) confirmed_ = std::make_unique<ConfirmedInput>(Messages());
  return *confirmed_;
}

}  // namespace e2e
