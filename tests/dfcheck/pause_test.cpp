// When dfcheck waits for Enter at its end: for a shortcut that asks, and for
// a double-click; never for a script. And whether the console's window shows
// is asked only where the answer decides: asking costs a DLL.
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
    bool waits, asksVisible;
  } kCases[] = {
      {"double-clicked", false, true, kOwnConsole, true, true, true},
      {"an invisible console of its own", false, true, kOwnConsole, false, false, true},
      {"double-clicked, with an argument", false, false, kOwnConsole, true, false, false},
      {"--pause, from a shortcut", true, false, kOwnConsole, true, true, false},
      {"--pause, from cmd", true, false, kSharedWithCmd, true, true, false},
      {"--pause, invisible", true, false, kOwnConsole, false, true, false},
      {"from cmd", false, true, kSharedWithCmd, true, false, false},
      {"--pause, stdin redirected", true, false, kStdinRedirected, true, false, false},
      {"--pause, stdout redirected", true, false, kStdoutRedirected, true, false, false},
      {"no arguments, stdin redirected", false, true, kStdinRedirected, true, false, false},
      {"no arguments, stdout redirected", false, true, kStdoutRedirected, true, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    int asked = 0;
    EXPECT_EQ(dfcheck::WaitsForEnter(c.pauseAsked, c.noArguments, c.console,
                                     [&] {
                                       ++asked;
                                       return c.visible;
                                     }),
              c.waits);
    EXPECT_EQ(asked, c.asksVisible ? 1 : 0);
  }
}

}  // namespace
