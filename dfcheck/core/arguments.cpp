#include "dfcheck/core/arguments.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/ascii.h"

namespace dfcheck {
namespace {

// The options beside the actions'.
constexpr std::string_view kOptions[] = {"--force",  "--json",  "--utf8",
                                         "--strict", "--pause", "--lang"};

std::string OptionOf(Action action) { return "--" + std::string(ActionName(action)); }

bool IsAction(const std::string& name) {
  for (const Action action : kAskedActions)
    if (name == OptionOf(action)) return true;
  return false;
}

bool IsKnown(const std::string& name) {
  return IsAction(name) ||
         std::find(std::begin(kOptions), std::end(kOptions), name) != std::end(kOptions);
}

std::optional<Language> LanguageNamed(std::string name) {
  for (char& c : name) c = FoldCase(c);
  if (name == "zh-tw") return Language::TraditionalChinese;
  if (name == "en") return Language::English;
  return std::nullopt;
}

// An argument that names an option or action, not a value of --lang's.
bool IsOptionLike(const std::string& arg) { return arg.starts_with("--") || arg == "/?"; }

// The arguments given, each as named and as typed, in their order.
struct Given {
  std::vector<std::pair<std::string, std::string>> all;

  const std::string* Typed(const std::string& name) const {
    for (const auto& [known, typed] : all)
      if (known == name) return &typed;
    return nullptr;
  }
  bool Has(const std::string& name) const { return Typed(name) != nullptr; }
};

Refusal Conflict(const std::string& first, const std::string& second) {
  Refusal refusal(RefusalKind::ArgumentsConflict, first);
  refusal.second = second;
  return refusal;
}

// Why the arguments, each known and given once, do not go together.
std::optional<Refusal> Conflict(const Given& given) {
  std::vector<std::string> actions;  // as typed, in their order; --fix --dry-run is the dry run
  for (const auto& [name, typed] : given.all)
    if (IsAction(name) && !(name == OptionOf(Action::Fix) && given.Has(OptionOf(Action::DryRun))))
      actions.push_back(typed);
  if (actions.size() > 1) return Conflict(actions[0], actions[1]);
  for (const Action informative : {Action::Help, Action::Version})
    if (const std::string* action = given.Typed(OptionOf(informative)))
      for (const char* option : {"--json", "--strict", "--force"})
        if (given.Has(option)) return Conflict(*action, option);
  if (given.Has("--force") && !given.Has(OptionOf(Action::Undo)))
    return Refusal(RefusalKind::ForceWithoutUndo);
  return std::nullopt;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  std::optional<Refusal> refusal;
  const auto refuse = [&refusal](Refusal why) {
    if (!refusal) refusal = std::move(why);  // the first fault; read on for --lang
  };
  Given given;
  for (std::size_t at = 0; at < args.size(); ++at) {
    const std::string& arg = args[at];
    const std::string name = arg == "/?" ? OptionOf(Action::Help) : arg;
    if (!IsKnown(name)) {
      refuse(Refusal(RefusalKind::UnknownArgument, arg));
      continue;
    }
    if (given.Has(name)) {
      refuse(Refusal(RefusalKind::ArgumentGivenTwice, arg));
      continue;
    }
    given.all.emplace_back(name, arg);
    if (name != "--lang") continue;
    if (at + 1 == args.size() || IsOptionLike(args[at + 1])) {
      refuse(Refusal(RefusalKind::LanguageMissing));
      continue;
    }
    const std::string& value = args[++at];
    if (!(line.language = LanguageNamed(value)))
      refuse(Refusal(RefusalKind::UnknownLanguage, value));
  }
  if (!refusal) refusal = Conflict(given);
  if (refusal) {
    line.refusal = std::move(*refusal);
    return line;
  }
  Arguments arguments;
  for (const Action action : kAskedActions)
    if (given.Has(OptionOf(action))) arguments.action = action;
  if (given.Has(OptionOf(Action::DryRun))) arguments.action = Action::DryRun;  // --fix --dry-run
  arguments.json = given.Has("--json");
  arguments.pause = given.Has("--pause");
  arguments.utf8 = given.Has("--utf8");
  arguments.strict = given.Has("--strict");
  arguments.force = given.Has("--force");
  line.arguments = arguments;
  return line;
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
