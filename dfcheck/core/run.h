// dfcheck from its arguments to its output and exit code, with the system
// behind Host and the locale behind the platform.
#pragma once

#include <string>
#include <vector>

#include "dfcheck/core/host.h"
#include "platform/platform.h"

namespace dfcheck {

// For every action, 0 or 1 is the check's answer when dfcheck ends:
// Information or Error. 2: dfcheck could not do what was asked, or was
// called wrongly, and changed nothing; the reason is on stderr and nothing
// is on stdout.
inline constexpr int kExitInformation = 0;
inline constexpr int kExitError = 1;
inline constexpr int kExitCannotRun = 2;

struct Output {
  int exitCode = kExitCannotRun;
  std::string out;  // UTF-8, lines ended by "\n"
  std::string err;
  bool utf8 = false;  // --utf8: redirected output in UTF-8 whatever the console's code page
};

// Loads the regional settings through system as the window program does at
// start-up, then acts on the arguments (after the program's name, UTF-8).
Output Run(const std::vector<std::string>& args, const Host& host, platform::Platform& system);

}  // namespace dfcheck
