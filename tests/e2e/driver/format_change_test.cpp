// A change of the regional format under the running program, announced by
// the settings-change broadcast, decides the next press.

#include <gtest/gtest.h>

#include "program_test.h"
#include "regional_format.h"

namespace e2e {
namespace {

using FormatChange = ProgramTest;

TEST_F(FormatChange, TakesEffectOnTheNextPress) {
  Start();
  CloseDialog(PressForDialog(kCanOperate));
  const struct {
    const wchar_t* short_date;
    const Outcome& outcome;
  } kChanges[] = {
      {L"dd/MM/yyyy", kCannotOperate},
      {L"yyyy/MM/dd", kCanOperate},
      {L"yyyy-MM-dd", kCannotOperate},
      {L"yyyy/M/d", kCanOperate},
  };
  for (const auto& change : kChanges) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(change.short_date)));
    ASSERT_TRUE(ChangeShortDateUnder(*program_, change.short_date));
    HWND dialog = PressForDialog(change.outcome);
    ASSERT_NE(dialog, nullptr);
    CloseDialog(dialog);
  }
}

TEST_F(FormatChange, MadeWhileTheDialogIsOpenDecidesTheNextPress) {
  Start();
  HWND dialog = PressForDialog(kCanOperate);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(ChangeShortDateUnder(*program_, L"dd/MM/yyyy"));
  // The open dialog keeps its outcome.
  EXPECT_TRUE(IsWindowVisible(dialog));
  EXPECT_EQ(WindowText(dialog), kCanOperate.caption);
  CloseDialog(dialog);
  CloseDialog(PressForDialog(kCannotOperate));
}

}  // namespace
}  // namespace e2e
