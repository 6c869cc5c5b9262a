// Start-up: the failure without a form description, and the screen density.

#include <gtest/gtest.h>

#include "program_test.h"
#include "regional_format.h"
#include "screen_picture.h"
#include "user_input.h"
#include "waiting.h"

namespace e2e {
namespace {

using StartUp = ProgramTest;

TEST_F(StartUp, WithoutItsFormDescriptionReportsTheErrorAndExitsWithOne) {
  Program program(PathFromEnvironment(L"DFC_NOFORM_APP"));
  HWND report = program.WaitForWindow(L"Application Error");
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(program.FindWindow(kMainCaption), nullptr);
  EXPECT_EQ(program.FindWindow(kMainCaption, false), nullptr);
  // "Exception %s in module %s at %p.\n%s%s"
  struct Search {
    std::wstring text;
  } search;
  EnumChildWindows(
      report,
      [](HWND child, LPARAM param) -> BOOL {
        reinterpret_cast<Search*>(param)->text += WindowText(child) + L"\n";
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  EXPECT_NE(search.text.find(L"Exception "), std::wstring::npos)
      << testing::PrintToString(search.text);
  EXPECT_NE(search.text.find(L" in module DateFormatCheckNoForm.exe at "), std::wstring::npos);
  EXPECT_NE(search.text.find(L".\nResource TForm1 not found.\n"), std::wstring::npos);
  EXPECT_TRUE(WaitUntil([&] { return ShowsStandardIcon(report, IDI_HAND); }));

  ASSERT_TRUE(WaitForForeground(report));
  PressKeys({VK_RETURN});
  EXPECT_EQ(program.WaitForExit(), 1u);
}

// The height of the text "0" in the window's font at `font_height`, as this
// system draws it (the face that it substitutes decides).
LONG TextHeightOfZero(LONG font_height) {
  HDC dc = GetDC(nullptr);
  HFONT font = CreateFontW(font_height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0,
                           0, 0, 0, L"MS Sans Serif");
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, L"0", 1, &size);
  SelectObject(dc, old);
  DeleteObject(font);
  ReleaseDC(nullptr, dc);
  return size.cy;
}

// The window keeps its outer size; its font follows the density, except at
// 144 dots per inch, where the design's 16 pixels are already the default
// font's size; the controls follow the text height of that font against the
// design's 20.
TEST_F(StartUp, ScalesTheControlsByTheTextHeightOfTheDensitysFont) {
  const struct {
    DWORD dots_per_inch;
    LONG font_height;
  } kDensities[] = {{96, -16}, {120, -20}, {144, -16}};
  for (const auto& density : kDensities) {
    SCOPED_TRACE(density.dots_per_inch);
    WriteLogPixels(density.dots_per_inch);
    Start();
    const LONG text_height = TextHeightOfZero(density.font_height);
    // The rounding is the program's own choice: one pixel either way.
    const auto scaled = [&](LONG design) { return design * text_height / 20; };
    const struct {
      HWND window;
      LONG left, top, width, height;
      LONG slack;
    } kLayout[] = {
        {main_, 286, 251, 451, 265, 0},
        {FindChild(main_, kLabelCaption), scaled(144), scaled(64), scaled(169), scaled(20), 1},
        {Button1(), scaled(144), scaled(96), scaled(153), scaled(41), 1},
    };
    for (const auto& item : kLayout) {
      SCOPED_TRACE(testing::PrintToString(WindowText(item.window)));
      const RECT rect = RectInParent(item.window);
      EXPECT_NEAR(rect.left, item.left, item.slack);
      EXPECT_NEAR(rect.top, item.top, item.slack);
      EXPECT_NEAR(rect.right - rect.left, item.width, item.slack);
      EXPECT_NEAR(rect.bottom - rect.top, item.height, item.slack);
    }
  }
}

// The dialog follows the system's message font, which grows with the density.
TEST_F(StartUp, At144DotsPerInchTheDialogIsLarger) {
  const auto dialog_size_at = [&](DWORD dots_per_inch) {
    WriteLogPixels(dots_per_inch);
    Start();
    SIZE size{};
    if (HWND dialog = PressForDialog(kCanOperate)) {
      const RECT rect = RectInParent(dialog);
      size = {rect.right - rect.left, rect.bottom - rect.top};
      CloseDialog(dialog);
    }
    return size;
  };
  const SIZE at_96 = dialog_size_at(96);
  const SIZE at_144 = dialog_size_at(144);
  EXPECT_GT(at_144.cx, at_96.cx);
  EXPECT_GT(at_144.cy, at_96.cy);
}

}  // namespace
}  // namespace e2e
