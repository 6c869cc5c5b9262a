// When dfcheck waits for Enter at its end: for a shortcut that asks, and for
// a double-click; never for a script.
#include "dfcheck/core/pause.h"

#include <gtest/gtest.h>

namespace {

// Someone must ask for the pause or start the program without arguments, and both standard streams
// must be a console. Redirected stdin or stdout wins even over --pause.
TEST(Pause, WaitsOnlyWhereAPersonReadsTheWindowThatOpenedForIt) {
  using dfcheck::ConsoleFacts;
  // The flags in order: stdin is a console, stdout is one, the window was opened for this program,
  // the window is visible. Each constant after this one clears exactly one flag.
  const ConsoleFacts kDoubleClicked{true, true, true, true};
  // Here the window belongs to a shell, so a run without arguments must not wait, while --pause
  // still does.
  const ConsoleFacts kSharedWithCmd{true, true, false, true};
  const ConsoleFacts kInvisible{true, true, true, false};
  const ConsoleFacts kStdinRedirected{false, true, true, true};
  const ConsoleFacts kStdoutRedirected{true, false, true, true};
  const struct {
    const char* name;
    bool pauseAsked, noArguments;
    ConsoleFacts console;
    bool waits;
  } kCases[] = {
      {"double-clicked", false, true, kDoubleClicked, true},
      {"double-clicked, with an argument", false, false, kDoubleClicked, false},
      {"--pause, from a shortcut", true, false, kDoubleClicked, true},
      {"--pause, from cmd", true, false, kSharedWithCmd, true},
      {"from cmd", false, true, kSharedWithCmd, false},
      {"an invisible console", false, true, kInvisible, false},
      {"--pause, stdin redirected", true, false, kStdinRedirected, false},
      {"--pause, stdout redirected", true, false, kStdoutRedirected, false},
      {"no arguments, stdin redirected", false, true, kStdinRedirected, false},
      {"no arguments, stdout redirected", false, true, kStdoutRedirected, false},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(dfcheck::WaitsForEnter(c.pauseAsked, c.noArguments, c.console), c.waits) << c.name;
}

}  // namespace
