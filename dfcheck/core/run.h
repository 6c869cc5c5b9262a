// dfcheck from its arguments to its output and exit code, with the system
// behind Host and the locale behind the platform.
#pragma once

#include <string>
#include <vector>

#include "dfcheck/core/host.h"
#include "dfcheck/core/texts.h"
#include "platform/platform.h"

namespace dfcheck {

// For every action, 0 or 1 is the check's answer when dfcheck ends: it
// passes, or it does not. 2: dfcheck could not do what was asked, or was
// called wrongly; the reason is on stderr and nothing is on stdout. It
// changed nothing, but where a failed --fix or --undo could not put the
// values back either (PutBack::FixPutBackFailed, UndoPutBackFailed): then
// the reason says so, and that the saved copy is kept, from which --undo
// puts the values before the fix back.
inline constexpr int kExitInformation = 0;
inline constexpr int kExitError = 1;
inline constexpr int kExitCannotRun = 2;

struct Output {
  int exitCode = kExitCannotRun;
  std::string out;  // UTF-8, lines ended by "\n"
  std::string err;
  bool utf8 = false;   // --utf8: redirected output in UTF-8 whatever the console's code page
  bool pause = false;  // --pause: wait for Enter at the end
  Language language = Language::English;  // of the texts, the prompt to press Enter included
};

// Loads the regional settings through system as the window program does at
// start-up, then acts on the arguments (after the program's name, UTF-8).
Output Run(const std::vector<std::string>& args, const Host& host, platform::Platform& system);

}  // namespace dfcheck
