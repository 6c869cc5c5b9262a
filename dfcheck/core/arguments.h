// The command line of dfcheck.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dfcheck/core/refusal.h"

namespace dfcheck {

enum class Action { Check, Fix, DryRun, Undo, Help, Version };

struct Arguments {
  Action action = Action::Check;
  bool json = false;
  bool utf8 = false;
  bool strict = false;  // only the text's own day passes, not a year of an era
  bool force = false;   // --undo puts every saved value back, whatever changed since
};

// The arguments after the program's name, UTF-8. Nothing, with the refusal,
// for an unknown, repeated or conflicting argument.
//   ParseArguments({"--fix", "--json"}) -> Fix with json
//   ParseArguments({"--dry-run"}) and ParseArguments({"--fix", "--dry-run"}) -> DryRun
std::optional<Arguments> ParseArguments(const std::vector<std::string>& args, Refusal& refusal);

// The usage text, lines ended by "\n".
std::string UsageText();

}  // namespace dfcheck
