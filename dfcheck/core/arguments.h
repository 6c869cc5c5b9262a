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
  bool strict = false;               // only the text's own day passes, not a year of an era
  bool force = false;                // --undo puts every saved value back, whatever changed since
  bool pause = false;                // wait for Enter before the end
  std::optional<Language> language;  // --lang; else the user's
};

// The arguments after the program's name, UTF-8. Nothing, with the refusal,
// for an unknown, repeated or conflicting argument.
//   ParseArguments({"--fix", "--json"}) -> Fix with json
//   ParseArguments({"--dry-run"}) and ParseArguments({"--fix", "--dry-run"}) -> DryRun
//   ParseArguments({"--lang", "zh-TW"}) -> Check in Traditional Chinese
std::optional<Arguments> ParseArguments(const std::vector<std::string>& args, Refusal& refusal);

// The language that --lang asks for where it names one, so that even a
// refusal of the other arguments is told in it.
std::optional<Language> LanguageAsked(const std::vector<std::string>& args);

// The language of Windows' own texts for the user, by its LANGID: Chinese
// in Traditional script (zh-TW, zh-HK, zh-MO), else English.
Language LanguageOfUserInterface(std::uint16_t languageId);

}  // namespace dfcheck
