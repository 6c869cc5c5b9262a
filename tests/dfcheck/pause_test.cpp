// When dfcheck waits for Enter at its end: for a shortcut that asks, and for
// a double-click; never for a script. And the console, and last whether its
// window shows, are asked only where the answer decides: each costs.
#include "dfcheck/core/pause.h"

#include <gtest/gtest.h>

namespace {

TEST(Pause, WaitsOnlyWhereAPersonReadsTheWindowThatOpenedForIt) {
  using dfcheck::ConsoleFacts;
  const ConsoleFacts kOwnConsole{true, true, true};
  const ConsoleFacts kSharedWithCmd{true, true, false};
  const ConsoleFacts kStdinRedirected{false, true, true};
  const ConsoleFacts kStdoutRedirected{true, false, true};
  const struct {
    const char* name;
    bool pauseAsked, noArguments;
    ConsoleFacts console;
    bool visible;
    bool waits, asksConsole, asksVisible;
  } kCases[] = {
      {"double-clicked", false, true, kOwnConsole, true, true, true, true},
      {"an invisible console of its own", false, true, kOwnConsole, false, false, true, true},
      {"double-clicked, with an argument", false, false, kOwnConsole, true, false, false, false},
      {"--pause, from a shortcut", true, false, kOwnConsole, true, true, true, false},
      {"--pause, from cmd", true, false, kSharedWithCmd, true, true, true, false},
      {"--pause, invisible", true, false, kOwnConsole, false, true, true, false},
      {"from cmd", false, true, kSharedWithCmd, true, false, true, false},
      {"--pause, stdin redirected", true, false, kStdinRedirected, true, false, true, false},
      {"--pause, stdout redirected", true, false, kStdoutRedirected, true, false, true, false},
      {"no arguments, stdin redirected", false, true, kStdinRedirected, true, false, true, false},
      {"no arguments, stdout redirected", false, true, kStdoutRedirected, true, false, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    int consoleAsked = 0, visibleAsked = 0;
    EXPECT_EQ(dfcheck::WaitsForEnter(
                  c.pauseAsked, c.noArguments,
                  [&] {
                    ++consoleAsked;
                    return c.console;
                  },
                  [&] {
                    ++visibleAsked;
                    return c.visible;
                  }),
              c.waits);
    EXPECT_EQ(consoleAsked, c.asksConsole ? 1 : 0);
    EXPECT_EQ(visibleAsked, c.asksVisible ? 1 : 0);
  }
}

}  // namespace
