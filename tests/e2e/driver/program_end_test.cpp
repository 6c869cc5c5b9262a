// A program that dies under a test: the wait on it ends at once, woken by the
// end itself, and the failure names the process; the waits after it end at
// once too, so a dead program costs a test moments, not a limit per wait.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "inside_program.h"
#include "program_test.h"
#include "user_input.h"
#include "waiting.h"

#include <string>
#include <vector>

namespace e2e {
namespace {

using ProgramEnd = ProgramTest;

// The failures that `steps` reports, caught instead of failing this test.
template <typename Steps>
std::vector<std::string> FailuresOf(Steps steps) {
  testing::TestPartResultArray results;
  {
    testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    steps();
  }
  std::vector<std::string> messages;
  for (int i = 0; i < results.size(); ++i)
    messages.push_back(results.GetTestPartResult(i).message());
  return messages;
}

std::string Named(const Program& program) {
  return "DateFormatCheck.exe (process " + std::to_string(program.Id()) + ") ";
}

TEST_F(ProgramEnd, EndsTheWaitAndEveryLaterOneAtOnceWhenTheWindowThreadIsKilled) {
  const struct {
    const char* name;
    void (*kill)(const Program& program);
    const char* report;
  } kKills[] = {
      {"the whole process",
       [](const Program& program) { TerminateProcess(program.Process(), 0xDEAD); },
       "ended with exit code 0x0000DEAD"},
      // As Wine does to a thread whose signal handler crashed: the process runs on.
      {"its window thread alone",
       [](const Program& program) {
         HANDLE thread = OpenThread(THREAD_TERMINATE, FALSE, program.WindowThreadId());
         TerminateThread(thread, 0xBEEF);
         CloseHandle(thread);
       },
       "lost its window thread, which ended with exit code 0x0000BEEF"},
  };
  for (const auto& kill : kKills) {
    SCOPED_TRACE(kill.name);
    Start();
    // The library's thread keeps the process running without its window thread.
    ASSERT_TRUE(CallInside(*program_, "CountMessageBeeps").has_value());
    bool first = true, later = true;
    const auto failures = FailuresOf([&] {
      // Killed from the wait's own first look: only the end can finish this
      // wait before its limit, and only the end is reported.
      first = WaitUntil([&] {
        kill.kill(*program_);
        return false;
      });
      later = WaitForForeground(main_);
    });
    EXPECT_FALSE(first);
    EXPECT_FALSE(later);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find(Named(*program_) + kill.report), std::string::npos) << failures[0];
  }
}

TEST_F(ProgramEnd, ACrashEndsTheProgramInsteadOfHoldingItBehindADialog) {
  Start();
  ASSERT_TRUE(CallInside(*program_, "CountMessageBeeps").has_value());
  bool waited = true;
  const auto failures = FailuresOf([&] {
    CallInside(*program_, "CrashProgram");
    waited = WaitForForeground(main_);
  });
  EXPECT_FALSE(waited);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find(Named(*program_) + "ended"), std::string::npos) << failures[0];
}

TEST_F(ProgramEnd, AnEndThatTheTestAwaitsIsNoFailure) {
  Start();
  ASSERT_TRUE(WaitForForeground(main_));
  PostMessageW(main_, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(program_->WaitForExit(), 0u);
  // The test has seen the end: a wait after it runs its course.
  EXPECT_FALSE(WaitUntil([] { return false; }, std::chrono::milliseconds{50}));
}

}  // namespace
}  // namespace e2e
