// The command line of dfcheck.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dfcheck/core/action.h"
#include "dfcheck/core/refusal.h"
#include "dfcheck/core/texts.h"

namespace dfcheck {

struct Arguments {
  Action action = Action::Check;
  bool json = false;
  bool utf8 = false;
  bool strict = false;  // only the text's own day passes, not a year of an era
  bool force = false;   // --undo puts every saved value back, whatever changed since
  bool pause = false;   // wait for Enter before the end
};

// The command line read once: the language that --lang names, even where
// the rest is refused, so that the refusal is told in it; and the
// arguments, or why they are refused (the first fault found).
struct CommandLine {
  std::optional<Language> language;  // else the user's
  std::optional<Arguments> arguments;
  Refusal refusal{RefusalKind::UnknownArgument};  // where there are no arguments
};

// The arguments after the program's name, UTF-8.
//   ParseCommandLine({"--fix", "--json"}).arguments -> Fix with json
//   ParseCommandLine({"--fix", "--dry-run"}).arguments -> DryRun, as --dry-run alone
//   ParseCommandLine({"--frob", "--lang", "zh-TW"}) -> refused, in Traditional Chinese
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The language of Windows' own texts for the user, by its LANGID: Chinese
// in Traditional script (zh-TW, zh-HK, zh-MO), else English.
Language LanguageOfUserInterface(std::uint16_t languageId);

}  // namespace dfcheck
