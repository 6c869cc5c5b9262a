// dfcheck.exe --fix, run as the signed-in user's script runs it, changes the
// format for the programs started afterwards: a new window program answers
// Information. Under Wine a running program never sees a format that another
// process wrote, so the broadcast to running programs is tested by its
// arrival, in dfcheck's own tests, and not here.

#include <gtest/gtest.h>

#include "program_test.h"
#include "regional_format.h"

namespace e2e {
namespace {

using DfcheckFix = ProgramTest;

std::optional<DWORD> RunDfcheck(const std::wstring& dfcheck, const wchar_t* arguments) {
  return Program(dfcheck, std::nullopt, arguments).WaitForExit();
}

TEST_F(DfcheckFix, ANewWindowProgramThenAnswersInformation) {
  const std::wstring dfcheck = PathFromEnvironment(L"DFC_DFCHECK");
  if (dfcheck.empty()) GTEST_SKIP() << "DFC_DFCHECK names no dfcheck.exe";
  WriteUserShortDate(L"M/d/yyyy");
  Start();
  CloseDialog(PressForDialog(kCannotOperate));
  program_.reset();

  EXPECT_EQ(RunDfcheck(dfcheck, L"--fix"), 0u);
  Start();
  CloseDialog(PressForDialog(kCanOperate));
  program_.reset();
  EXPECT_EQ(RunDfcheck(dfcheck, L"--undo"), 1u);  // the check's answer: M/d/yyyy again
}

}  // namespace
}  // namespace e2e
