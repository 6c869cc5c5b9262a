// Whether dfcheck waits for Enter before it ends, so that a window that
// opened for it alone stays until the user has read it.
#pragma once

namespace dfcheck {

// The console as dfcheck finds it when it starts.
struct ConsoleFacts {
  bool stdinIsConsole = false;
  bool stdoutIsConsole = false;
  bool onlyProgramOnConsole = false;  // no shell shares it: a shortcut or a double-click made it
};

// With --pause, or started with no argument at all as the only program on
// a console that can be seen, as a double-click starts it; never where
// stdin or stdout is not a console, so that no script can hang on it.
// Each question is asked only where its answer decides, as each costs:
// theConsole() only with --pause or no argument (under Wine the first
// question waits until the console's host has started, and the check in a
// new process has a hidden console of its own whose host is just starting),
// and consoleVisible() last (on Windows it costs a DLL that no script's run
// needs).
template <class TheConsole, class ConsoleVisible>
bool WaitsForEnter(bool pauseAsked, bool noArguments, TheConsole&& theConsole,
                   ConsoleVisible&& consoleVisible) {
  if (!pauseAsked && !noArguments) return false;
  const ConsoleFacts console = theConsole();
  if (!console.stdinIsConsole || !console.stdoutIsConsole) return false;
  if (pauseAsked) return true;
  return console.onlyProgramOnConsole && consoleVisible();
}

}  // namespace dfcheck
