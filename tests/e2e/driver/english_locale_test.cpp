// The program's Chinese texts under an English (United States) user locale,
// whose code page has no Chinese characters: the system's font links draw
// them with the CJK font, not as boxes.

#include <gtest/gtest.h>

#include <algorithm>

#include "program_test.h"
#include "screen_picture.h"
#include "user_input.h"
#include "waiting.h"

namespace e2e {
namespace {

class EnglishLocale : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_EQ(GetUserDefaultLCID(), 0x0409u) << "the harness runs this suite under en_US";
  }

  // Where the harness wants the pictures of the windows, as "<folder>\".
  static std::wstring PictureFolder() { return PathFromEnvironment(L"DFC_PICTURES") + L"\\"; }
};

using Characters = std::vector<std::vector<std::uint32_t>>;

// A missing character is drawn as the font's one box, the same for every
// character; two different characters that look different were drawn.
bool DrawnApart(const Characters& shown, size_t first, size_t other) {
  return shown.size() > std::max(first, other) && shown[first] != shown[other];
}

TEST_F(EnglishLocale, DrawsTheChineseTextsWithTheLinkedFont) {
  // The pointer off the button, so that the pictures show no hover.
  MoveMouseTo({GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1});
  Start();
  ASSERT_TRUE(WaitForForeground(main_));
  HWND label = FindChild(main_, kLabelCaption);
  ASSERT_NE(label, nullptr);
  // The window's font as the form description gives it.
  HFONT window_font = CreateFontW(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0,
                                  0, 0, 0, L"MS Sans Serif");
  // 請按下面按鍵測試: the second and fifth are the same character.
  EXPECT_TRUE(WaitUntil([&] {
    const Characters shown = ShownCharacters(label, window_font, kLabelCaption);
    return DrawnApart(shown, 0, 1) && shown[1] == shown[4];
  }));
  DeleteObject(window_font);
  EXPECT_TRUE(SaveWindowPicture(main_, PictureFolder() + L"main-window-en-US.bmp"));

  HWND dialog = PressForDialog(kCanOperate);
  ASSERT_NE(dialog, nullptr);
  HWND text = FindChild(dialog, kCanOperate.message);
  ASSERT_NE(text, nullptr);
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
  HFONT message_font = CreateFontIndirectW(&metrics.lfMessageFont);
  // "yyyy/mm/dd 可以操作": four different characters from the twelfth on.
  EXPECT_TRUE(WaitUntil([&] {
    const Characters shown = ShownCharacters(text, message_font, kCanOperate.message);
    return DrawnApart(shown, 11, 12) && DrawnApart(shown, 12, 13) && DrawnApart(shown, 13, 14);
  }));
  DeleteObject(message_font);
  EXPECT_TRUE(SaveWindowPicture(dialog, PictureFolder() + L"result-dialog-en-US.bmp"));
  CloseDialog(dialog);
}

}  // namespace
}  // namespace e2e
