// The message dialog's modal result, by the way it is dismissed. Shows real
// windows, so it runs under the end-to-end harness, on a display.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include "ui/application.h"
#include "ui/message_form.h"
#include "ui/screen.h"

namespace {

std::function<void(HWND dialog)> dismiss;

// Fires inside the dialog's modal loop, until the dialog is up to be dismissed.
VOID CALLBACK DismissOnceShown(HWND, UINT, UINT_PTR timer, DWORD) {
  const HWND dialog = FindWindowW(L"TMessageForm", nullptr);
  if (dialog == nullptr || !IsWindowVisible(dialog)) return;
  KillTimer(nullptr, timer);
  dismiss(dialog);
}

int ShowAndDismiss(TApplication& application, std::function<void(HWND)> how) {
  dismiss = std::move(how);
  SetTimer(nullptr, 0, 50, &DismissOnceShown);
  return MessageDlg(application, "yyyy/mm/dd", TMsgDlgType::mtInformation);
}

HWND OkButton(HWND dialog) { return FindWindowExW(dialog, nullptr, L"Button", nullptr); }

void PostKey(HWND window, WPARAM key) {
  PostMessageW(window, WM_KEYDOWN, key, 1);
  PostMessageW(window, WM_KEYUP, key, 1 | (3u << 30));
}

TEST(MessageDialog, GivesOneForOkAndTwoForClosing) {
  TScreen screen;
  TApplication application(screen, [] {});
  const struct {
    const char* how;
    std::function<void(HWND)> dismiss;
    int result;
  } kCases[] = {
      {"Enter", [](HWND d) { PostKey(OkButton(d), VK_RETURN); }, mrOk},
      {"Escape", [](HWND d) { PostKey(OkButton(d), VK_ESCAPE); }, mrOk},
      {"Space", [](HWND d) { PostKey(OkButton(d), VK_SPACE); }, mrOk},
      {"click on OK", [](HWND d) { PostMessageW(OkButton(d), BM_CLICK, 0, 0); }, mrOk},
      {"close box", [](HWND d) { PostMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0); }, mrCancel},
      {"WM_CLOSE", [](HWND d) { PostMessageW(d, WM_CLOSE, 0, 0); }, mrCancel},
      // Last: the application is told to end, as at log-off.
      {"termination", [](HWND) { PostQuitMessage(0); }, mrCancel},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.how);
    EXPECT_EQ(ShowAndDismiss(application, c.dismiss), c.result);
    EXPECT_EQ(FindWindowW(L"TMessageForm", nullptr), nullptr);  // destroyed before it returns
  }
}

}  // namespace
