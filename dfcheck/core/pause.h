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
// consoleVisible() is asked last, only where its answer decides: on Windows
// it costs a DLL that no script's run needs.
template <class ConsoleVisible>
bool WaitsForEnter(bool pauseAsked, bool noArguments, const ConsoleFacts& console,
                   ConsoleVisible&& consoleVisible) {
  if (!console.stdinIsConsole || !console.stdoutIsConsole) return false;
  if (pauseAsked) return true;
  return noArguments && console.onlyProgramOnConsole && consoleVisible();
}

}  // namespace dfcheck
