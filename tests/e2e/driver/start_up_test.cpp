// Start-up: the failure without a form description, and the screen density.

#include <gtest/gtest.h>

#include "program_test.h"
#include "regional_format.h"
#include "user_input.h"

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
  EXPECT_NE(search.text.find(L"Exception "), std::wstring::npos) << testing::PrintToString(search.text);
  EXPECT_NE(search.text.find(L" in module DateFormatCheckNoForm.exe at "), std::wstring::npos);
  EXPECT_NE(search.text.find(L".\nResource TForm1 not found.\n"), std::wstring::npos);

  ASSERT_TRUE(WaitForForeground(report));
  PressKeys({VK_RETURN});
  EXPECT_EQ(program.WaitForExit(), 1u);
}

// At 144 dots per inch the design font of 16 pixels is already the default
// font's size, so it stays, and with it the text height that scales the controls.
TEST_F(StartUp, At144DotsPerInchKeepsTheDesignLayout) {
  WriteLogPixels(144);
  Start();
  RECT window = RectInParent(main_);
  EXPECT_EQ(window.left, 286);
  EXPECT_EQ(window.top, 251);
  EXPECT_EQ(window.right - window.left, 451);
  EXPECT_EQ(window.bottom - window.top, 265);
  RECT button = RectInParent(Button1());
  EXPECT_EQ(button.left, 144);
  EXPECT_EQ(button.top, 96);
  EXPECT_EQ(button.right - button.left, 153);
  EXPECT_EQ(button.bottom - button.top, 41);
  CloseDialog(PressForDialog(kCanOperate));
}

}  // namespace
}  // namespace e2e
