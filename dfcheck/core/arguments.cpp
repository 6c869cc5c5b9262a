#include "dfcheck/core/arguments.h"

#include <set>

#include "dfcheck/core/quoted.h"

namespace dfcheck {
namespace {

// An argument as an error names it: enough to know it, however long.
constexpr std::size_t kShownArgumentLength = 100;

std::string Shown(const std::string& arg) { return Quoted(arg, kShownArgumentLength); }

}  // namespace

std::optional<Arguments> ParseArguments(const std::vector<std::string>& args, std::string& error) {
  std::set<std::string> given;
  for (const std::string& arg : args) {
    const std::string name = arg == "/?" ? "--help" : arg;
    if (name != "--fix" && name != "--dry-run" && name != "--undo" && name != "--json" &&
        name != "--utf8" && name != "--strict" && name != "--help" && name != "--version") {
      error = "unknown argument: " + Shown(arg);
      return std::nullopt;
    }
    if (!given.insert(name).second) {
      error = "given twice: " + Shown(arg);
      return std::nullopt;
    }
  }
  const auto has = [&given](const char* name) { return given.count(name) != 0; };

  Arguments arguments;
  arguments.json = has("--json");
  arguments.utf8 = has("--utf8");
  arguments.strict = has("--strict");
  int actions = 0;
  if (has("--help")) arguments.action = Action::Help, ++actions;
  if (has("--version")) arguments.action = Action::Version, ++actions;
  if (has("--undo")) arguments.action = Action::Undo, ++actions;
  if (has("--fix") || has("--dry-run")) {
    arguments.action = has("--dry-run") ? Action::DryRun : Action::Fix;
    ++actions;
  }
  const bool informative = arguments.action == Action::Help || arguments.action == Action::Version;
  if (actions > 1 || (informative && (arguments.json || arguments.strict))) {
    error = "these arguments do not go together";
    return std::nullopt;
  }
  return arguments;
}

std::string UsageText() {
  return "Usage: dfcheck [--json] [--utf8] [--strict]\n"
         "               [--fix [--dry-run] | --dry-run | --undo]\n"
         "       dfcheck --help | /? | --version\n"
         "Checks that the regional settings of the signed-in user read dates written\n"
         "yyyy/mm/dd, as the DateFormatCheck window does.\n"
         "  (none)     check; the last line tells the outcome and, on Error, what to set\n"
         "  --fix      set the suggested values for this user and check again\n"
         "  --dry-run  show what --fix would set, and set nothing\n"
         "  --undo     put back the values that --fix saved\n"
         "  --json     write one line of JSON instead of text\n"
         "  --utf8     write UTF-8 when the output is redirected\n"
         "  --strict   exit 1 also where 2017/01/01 reads as a year of an era, as under\n"
         "             the Taiwan (4) and Japanese (3) calendars; with --fix, set the\n"
         "             Gregorian calendar too\n"
         "Exit code, for every action: 0 the check answers Information when dfcheck ends,\n"
         "  1 it answers Error, 2 dfcheck could not do what was asked and changed nothing.\n";
}

}  // namespace dfcheck
