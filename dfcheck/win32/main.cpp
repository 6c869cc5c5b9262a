// dfcheck.exe: the date format check from a script, with an exit code.
#include <windows.h>

#include <exception>
#include <string>
#include <vector>

#include "dfcheck/core/columns.h"
#include "dfcheck/core/run.h"
#include "dfcheck/win32/console.h"
#include "dfcheck/win32/windows_host.h"
#include "platform/platform.h"
#include "platform/text_convert.h"

int wmain(int argc, wchar_t** argv) {
  dfcheck::Output output;
  try {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(Utf8FromWide(argv[i]));
    output = dfcheck::Run(args, dfcheck::SystemHost(), platform::System());
  } catch (const std::exception& failure) {  // out of memory, in practice
    output = {};
    output.err = std::string("dfcheck: ") + failure.what() + "\n";
  } catch (...) {  // none of ours, but none may end dfcheck unreported
    output = {};
    output.err =
        dfcheck::Say<dfcheck::Text::RefusalLine>(
            output.language,
            dfcheck::Hole<"why">{dfcheck::Say<dfcheck::Text::UnknownException>(output.language)}) +
        "\n";
  }
  // Each line for a person within 80 columns; the last of stdout whole, for scripts.
  dfcheck::WriteToConsole(dfcheck::Stream::Out, dfcheck::ForConsole(output.out, true), output.utf8);
  dfcheck::WriteToConsole(dfcheck::Stream::Err, dfcheck::ForConsole(output.err, false),
                          output.utf8);
  // A shortcut's window, or a double-click's, stays until the user has read it.
  if (dfcheck::WaitsForEnter(output.pause, argc == 1, dfcheck::TheConsole,
                             dfcheck::ConsoleWindowVisible)) {
    dfcheck::WriteToConsole(dfcheck::Stream::Out,
                            "\n" + dfcheck::Say<dfcheck::Text::PressEnter>(output.language) + "\n",
                            output.utf8);
    dfcheck::WaitForEnter();
  }
  return output.exitCode;
}
