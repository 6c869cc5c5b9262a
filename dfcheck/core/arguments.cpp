/*
 * Turns the command line into Arguments or a Refusal, and finds the language to speak.
 * ParseArguments walks the arguments once, turning away unknown and repeated names and taking the
 * value of --lang on the way, and then reads the options and the action from the set of names.
 * LanguageAsked scans the same arguments without judging the rest, so it has an answer even where
 * the parse refuses.
 */
#include "dfcheck/core/arguments.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "base/ascii.h"

namespace dfcheck {
namespace {

// The options beside the actions'.
constexpr std::string_view kOptions[] = {"--force",  "--json",  "--utf8",
                                         "--strict", "--pause", "--lang"};

std::string OptionOf(Action action) { return "--" + std::string(ActionName(action)); }

// An action added to kAskedActions is known here at once, but ParseArguments still has to be
// taught to set it.
bool IsKnown(const std::string& name) {
  for (const Action action : kAskedActions)
    if (name == OptionOf(action)) return true;
  return std::find(std::begin(kOptions), std::end(kOptions), name) != std::end(kOptions);
}

std::optional<Language> LanguageNamed(std::string name) {
  for (char& c : name) c = FoldCase(c);
  if (name == "zh-tw") return Language::TraditionalChinese;
  if (name == "en") return Language::English;
  return std::nullopt;
}

}  // namespace

std::optional<Arguments> ParseArguments(const std::vector<std::string>& args, Refusal& refusal) {
  std::set<std::string> given;
  Arguments arguments;
  for (std::size_t at = 0; at < args.size(); ++at) {
    const std::string& arg = args[at];
    const std::string name = arg == "/?" ? OptionOf(Action::Help) : arg;
    if (!IsKnown(name)) {
      refusal = Refusal(RefusalKind::UnknownArgument, arg);
      return std::nullopt;
    }
    if (!given.insert(name).second) {
      refusal = Refusal(RefusalKind::ArgumentGivenTwice, arg);
      return std::nullopt;
    }
    if (name != "--lang") continue;
    // Stepping at forward consumes the value, so in "--lang en --json" the "en" is not judged as
    // an argument. A --lang at the end gets an empty value and is refused as an unknown language.
    const std::string value = at + 1 < args.size() ? args[++at] : std::string();
    if (!(arguments.language = LanguageNamed(value))) {
      refusal = Refusal(RefusalKind::UnknownLanguage, value);
      return std::nullopt;
    }
  }
  const auto has = [&given](const std::string& name) { return given.count(name) != 0; };
  const auto asks = [&has](Action action) { return has(OptionOf(action)); };

  arguments.json = has("--json");
  arguments.pause = has("--pause");
  arguments.utf8 = has("--utf8");
  arguments.strict = has("--strict");
  arguments.force = has("--force");
  int actions = 0;
  for (const Action action : {Action::Help, Action::Version, Action::Undo})
    if (asks(action)) arguments.action = action, ++actions;
  // --fix --dry-run is the dry run.
  if (asks(Action::Fix) || asks(Action::DryRun)) {
    arguments.action = asks(Action::DryRun) ? Action::DryRun : Action::Fix;
    ++actions;
  }
  const bool informative = arguments.action == Action::Help || arguments.action == Action::Version;
  // --force needs the undo, so "--force" alone, which leaves the action at Check, is refused too.
  if (actions > 1 || (informative && (arguments.json || arguments.strict)) ||
      (arguments.force && arguments.action != Action::Undo)) {
    refusal = Refusal(RefusalKind::ArgumentsConflict);
    return std::nullopt;
  }
  return arguments;
}

std::optional<Language> LanguageAsked(const std::vector<std::string>& args) {
  // The bound leaves out a --lang with no value after it, and holds for an empty list.
  for (std::size_t at = 0; at + 1 < args.size(); ++at)
    if (args[at] == "--lang") return LanguageNamed(args[at + 1]);
  return std::nullopt;
}

Language LanguageOfUserInterface(std::uint16_t languageId) {
  constexpr std::uint16_t kChinese = 0x04;  // LANG_CHINESE
  // SUBLANG_CHINESE_TRADITIONAL (Taiwan), _HONGKONG, _MACAU; 0x1F: zh-Hant
  constexpr std::uint16_t kTraditional[] = {0x01, 0x03, 0x05, 0x1F};
  // The low 10 bits of a LANGID are the language, the upper 6 the sublanguage: 0x0404 gives 4 and
  // 1, Traditional Chinese; 0x0804 gives 4 and 2, which is not listed, so English.
  if ((languageId & 0x3FF) != kChinese) return Language::English;
  const auto script = static_cast<std::uint16_t>(languageId >> 10);
  for (const std::uint16_t traditional : kTraditional)
    if (script == traditional) return Language::TraditionalChinese;
  return Language::English;
}

}  // namespace dfcheck
