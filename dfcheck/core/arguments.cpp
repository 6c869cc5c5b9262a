#include "dfcheck/core/arguments.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace dfcheck {
namespace {

constexpr const char* kKnown[] = {"--fix",  "--dry-run", "--undo", "--force",  "--json",
                                  "--utf8", "--strict",  "--help", "--version"};

}  // namespace

std::optional<Arguments> ParseArguments(const std::vector<std::string>& args, Refusal& refusal) {
  std::set<std::string> given;
  for (const std::string& arg : args) {
    const std::string name = arg == "/?" ? "--help" : arg;
    if (std::find(std::begin(kKnown), std::end(kKnown), name) == std::end(kKnown)) {
      refusal = Refusal(RefusalKind::UnknownArgument, arg);
      return std::nullopt;
    }
    if (!given.insert(name).second) {
      refusal = Refusal(RefusalKind::ArgumentGivenTwice, arg);
      return std::nullopt;
    }
  }
  const auto has = [&given](const char* name) { return given.count(name) != 0; };

  Arguments arguments;
  arguments.json = has("--json");
  arguments.utf8 = has("--utf8");
  arguments.strict = has("--strict");
  arguments.force = has("--force");
  int actions = 0;
  if (has("--help")) arguments.action = Action::Help, ++actions;
  if (has("--version")) arguments.action = Action::Version, ++actions;
  if (has("--undo")) arguments.action = Action::Undo, ++actions;
  if (has("--fix") || has("--dry-run")) {
    arguments.action = has("--dry-run") ? Action::DryRun : Action::Fix;
    ++actions;
  }
  const bool informative = arguments.action == Action::Help || arguments.action == Action::Version;
  if (actions > 1 || (informative && (arguments.json || arguments.strict)) ||
      (arguments.force && arguments.action != Action::Undo)) {
    refusal = Refusal(RefusalKind::ArgumentsConflict);
    return std::nullopt;
  }
  return arguments;
}

std::string UsageText() {
  return "Usage: dfcheck [--json] [--utf8] [--strict]\n"
         "               [--fix [--dry-run] | --dry-run | --undo [--force]]\n"
         "       dfcheck --help | /? | --version\n"
         "Checks that the regional settings of the signed-in user read dates written\n"
         "yyyy/mm/dd, as the DateFormatCheck window does: they do where the short date\n"
         "names the year first and the date separator is \"/\" (or a separator of more\n"
         "than one byte, which falls back to \"/\"), unless the calendar counts years in\n"
         "an era that the year does not fit.\n"
         "  (none)     check; the last line tells the outcome and, on Error, what to set\n"
         "  --fix      set the suggested values for this user and check again\n"
         "  --dry-run  show what --fix would set, and set nothing\n"
         "  --undo     put back what --fix changed, where the user has not changed it since\n"
         "  --force    with --undo: put back every saved value, whatever changed since\n"
         "  --json     write one line of JSON instead of text\n"
         "  --utf8     write UTF-8 when the output is redirected\n"
         "  --strict   exit 1 also where 2017/01/01 reads as a year of an era, as under\n"
         "             the Taiwan (4) and Japanese (3) calendars; with --fix, set the\n"
         "             Gregorian calendar too\n"
         "Exit code, for every action: 0 the check passes when dfcheck ends, 1 it does\n"
         "  not, 2 dfcheck could not do what was asked and changed nothing.\n";
}

}  // namespace dfcheck
