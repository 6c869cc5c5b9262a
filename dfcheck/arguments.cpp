/*
 * Turns the command line into an Arguments value or an error text, and holds the usage text. The
 * names are first gathered in a set, where an unknown or repeated one ends the parse, and only
 * then are the options and the action read from it, so the order of the arguments has no effect on
 * the result.
 */
#include "dfcheck/arguments.h"

#include <set>

namespace dfcheck {

std::optional<Arguments> ParseArguments(const std::vector<std::string>& args, std::string& error) {
  std::set<std::string> given;
  for (const std::string& arg : args) {
    // "/?" becomes "--help" before it enters the set, so "/? --help" counts as given twice. The
    // errors still show the argument as typed.
    const std::string name = arg == "/?" ? "--help" : arg;
    if (name != "--fix" && name != "--dry-run" && name != "--undo" && name != "--json" &&
        name != "--utf8" && name != "--help" && name != "--version") {
      error = "unknown argument: " + arg;
      return std::nullopt;
    }
    if (!given.insert(name).second) {
      error = "given twice: " + arg;
      return std::nullopt;
    }
  }
  const auto has = [&given](const char* name) { return given.count(name) != 0; };

  Arguments arguments;
  arguments.json = has("--json");
  arguments.utf8 = has("--utf8");
  int actions = 0;
  if (has("--help")) arguments.action = Action::Help, ++actions;
  if (has("--version")) arguments.action = Action::Version, ++actions;
  if (has("--undo")) arguments.action = Action::Undo, ++actions;
  // The two options count as one action: "--fix --dry-run" gives DryRun with actions at 1, while
  // "--fix --undo" brings it to 2 and is refused.
  if (has("--fix") || has("--dry-run")) {
    arguments.action = has("--dry-run") ? Action::DryRun : Action::Fix;
    ++actions;
  }
  // "--help --json" asks for one action only, so the count alone would let it through.
  const bool informative = arguments.action == Action::Help || arguments.action == Action::Version;
  if (actions > 1 || (informative && arguments.json)) {
    error = "these arguments do not go together";
    return std::nullopt;
  }
  return arguments;
}

std::string UsageText() {
  return "Usage: dfcheck [--json] [--utf8] [--fix [--dry-run] | --dry-run | --undo]\n"
         "       dfcheck --help | /? | --version\n"
         "Checks that the regional settings of the signed-in user read dates written\n"
         "yyyy/mm/dd, as the DateFormatCheck window does.\n"
         "  (none)     check; the last line tells the outcome and, on Error, what to set\n"
         "  --fix      set the suggested values for this user and check again\n"
         "  --dry-run  show what --fix would set, and set nothing\n"
         "  --undo     put back the values that --fix saved\n"
         "  --json     write one line of JSON instead of text\n"
         "  --utf8     write UTF-8 when the output is redirected\n"
         "Exit code, for every action: 0 the check answers Information when dfcheck ends,\n"
         "  1 it answers Error, 2 dfcheck could not do what was asked and changed nothing.\n";
}

}  // namespace dfcheck
