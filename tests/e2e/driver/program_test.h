#pragma once
// The fixture of every end-to-end test: a clean user setting, the program
// started from it, and the steps a user takes with its windows.

#include <windows.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "confirmed_input.h"
#include "program.h"
#include "program_messages.h"
#include "window_thread_watch.h"

namespace e2e {

inline constexpr wchar_t kMainCaption[] = L"雲杉工坊檢測日期格式用";
inline constexpr wchar_t kTitle[] = L"檢測日期格式";
inline constexpr wchar_t kLabelCaption[] = L"請按下面按鍵測試";
inline constexpr wchar_t kButtonCaption[] = L"yyyy/mm/dd";

// What the result dialog shows for one outcome of the check.
struct Outcome {
  const wchar_t* caption;
  const wchar_t* message;
  const char* message_in_code_page_950;
  LPCWSTR standard_icon;
  LPCWSTR other_icon;
};
inline const Outcome kCanOperate{L"Information", L"yyyy/mm/dd 可以操作",
                                 "yyyy/mm/dd \xA5\x69\xA5\x48\xBE\xDE\xA7\x40", IDI_ASTERISK,
                                 IDI_HAND};
inline const Outcome kCannotOperate{L"Error", L"yyyy/mm/dd 無法操作",
                                    "yyyy/mm/dd \xB5\x4C\xAA\x6B\xBE\xDE\xA7\x40", IDI_HAND,
                                    IDI_ASTERISK};

// A row of a table of keys: a chord for PressKeys and its name for the trace.
struct NamedKeys {
  const char* name;
  std::initializer_list<WORD> keys;
};

// The dialog's text as Ctrl+C copies it, in UTF-16 and in code page 950.
std::wstring CopiedText(const Outcome& outcome);
std::string CopiedAnsiText(const Outcome& outcome);

class ProgramTest : public ::testing::Test {
 protected:
  // Every test starts from the zh-TW default format at 96 dots per inch.
  void SetUp() override;
  void TearDown() override;

  // Starts the program and waits for its main window, shown unless the start
  // is minimised. Fails the test when it does not come.
  void Start(std::optional<WORD> show = std::nullopt);

  HWND Button1() const { return FindChild(main_, kButtonCaption); }
  // The window that carries the title and the taskbar button and owns the others.
  HWND ApplicationWindow() const { return GetWindow(main_, GW_OWNER); }
  // Waits until `window` has the program's keyboard focus.
  bool WaitForFocus(HWND window) const;
  // A point of `window` where a click hits `part` (HTCLOSE: its close box).
  static std::optional<POINT> PointOnPart(HWND window, LRESULT part);

  // Presses Button1 with Enter and waits for the dialog of `outcome`, in front.
  HWND PressForDialog(const Outcome& outcome);
  // Whether no dialog of `outcome` appears within the quiet period.
  bool StaysWithoutDialog(const Outcome& outcome) const;
  // The default sounds that the program played since the first call.
  std::optional<unsigned long> DefaultSounds() const;
  // Closes the dialog with Enter and waits until the main window is active again.
  void CloseDialog(HWND dialog);
  // Waits until the main window is the foreground window again; reports at
  // once when the desktop has taken the foreground, which no wait undoes.
  testing::AssertionResult WaitForMainWindowBack() const;

  // What the program's window thread handles, recorded from the first use on.
  ProgramMessages& Messages();
  // Input that the program's window thread confirms (confirmed_input.h).
  ConfirmedInput& Confirmed();

  std::unique_ptr<Program> program_;
  HWND main_ = nullptr;

 private:
  // Every window that a test waits for lies on the desktop and goes with it.
  WindowThreadWatch desktop_ = WindowThreadWatch::OfDesktop();
  std::unique_ptr<ProgramMessages> messages_;
  std::unique_ptr<ConfirmedInput> confirmed_;
};

}  // namespace e2e
