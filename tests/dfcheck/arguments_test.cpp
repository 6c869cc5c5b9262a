#include "dfcheck/core/arguments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "dfcheck/core/action_report.h"

namespace {

using dfcheck::Action;

TEST(Arguments, TakesEachActionWithItsOptions) {
  const struct {
    std::vector<std::string> args;
    Action action;
    bool json, utf8;
  } kCases[] = {
      {{}, Action::Check, false, false},
      {{"--json"}, Action::Check, true, false},
      {{"--utf8", "--json"}, Action::Check, true, true},
      {{"--fix"}, Action::Fix, false, false},
      {{"--fix", "--dry-run"}, Action::DryRun, false, false},
      {{"--dry-run", "--json"}, Action::DryRun, true, false},
      {{"--undo", "--utf8"}, Action::Undo, false, true},
      {{"--help"}, Action::Help, false, false},
      {{"/?"}, Action::Help, false, false},
      {{"--version", "--utf8"}, Action::Version, false, true},
      {{"--strict", "--fix"}, Action::Fix, false, false},
      {{"--undo", "--force"}, Action::Undo, false, false},
  };
  for (const auto& c : kCases) {
    std::string trace;
    for (const std::string& arg : c.args) trace += arg + " ";
    SCOPED_TRACE(trace);
    const dfcheck::CommandLine line = dfcheck::ParseCommandLine(c.args);
    const auto& arguments = line.arguments;
    ASSERT_TRUE(arguments.has_value())
        << dfcheck::RefusalText(line.refusal, dfcheck::Language::English);
    EXPECT_EQ(arguments->action, c.action);
    EXPECT_EQ(arguments->json, c.json);
    EXPECT_EQ(arguments->utf8, c.utf8);
    const bool strict = std::find(c.args.begin(), c.args.end(), "--strict") != c.args.end();
    EXPECT_EQ(arguments->strict, strict);
    const bool force = std::find(c.args.begin(), c.args.end(), "--force") != c.args.end();
    EXPECT_EQ(arguments->force, force);
  }
}

// Each refusal names the real fault: the argument as typed, both of two
// that conflict, what --force and --lang need.
TEST(Arguments, RefusesNamingTheFault) {
  const std::string longArgument(30'000, 'x');
  const struct {
    std::vector<std::string> args;
    std::string error;
  } kCases[] = {
      {{"--fixx"}, R"(unknown argument: "--fixx")"},
      {{"fix"}, R"(unknown argument: "fix")"},
      {{"-fix"}, R"(unknown argument: "-fix")"},
      {{"--FIX"}, R"(unknown argument: "--FIX")"},
      {{"/h"}, R"(unknown argument: "/h")"},
      {{""}, R"(unknown argument: "")"},
      {{"--fix "}, R"(unknown argument: "--fix ")"},
      {{"--fix\n"}, R"(unknown argument: "--fix\u000a")"},
      {{longArgument}, "unknown argument: \"" + std::string(100, 'x') + "\"..."},
      {{"--fix", "--fix"}, R"(given twice: "--fix")"},
      {{"--json", "--json"}, R"(given twice: "--json")"},
      {{"/?", "--help"}, R"(given twice: "--help")"},
      {{"--fix", "--undo"}, "--fix cannot be used with --undo"},
      {{"--undo", "--dry-run"}, "--undo cannot be used with --dry-run"},
      {{"--fix", "--dry-run", "--undo"}, "--dry-run cannot be used with --undo"},
      {{"--help", "--fix"}, "--help cannot be used with --fix"},
      {{"/?", "--version"}, "/? cannot be used with --version"},
      {{"--version", "--json"}, "--version cannot be used with --json"},
      {{"--strict", "--help"}, "--help cannot be used with --strict"},
      {{"--force"}, "--force is for use with --undo only"},
      {{"--fix", "--force"}, "--force is for use with --undo only"},
      {{"--dry-run", "--force"}, "--force is for use with --undo only"},
      {{"--lang"}, "--lang needs zh-TW or en after it"},
      {{"--lang", "--fix"}, "--lang needs zh-TW or en after it"},
      {{"--lang", "de"}, R"(--lang takes zh-TW or en, not "de")"},
      {{"--lang", ""}, R"(--lang takes zh-TW or en, not "")"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.error);
    const dfcheck::CommandLine line = dfcheck::ParseCommandLine(c.args);
    EXPECT_FALSE(line.arguments.has_value());
    EXPECT_EQ(dfcheck::RefusalText(line.refusal, dfcheck::Language::English), c.error);
  }
}

// The language that --lang names holds even where the rest is refused,
// from one reading of the command line.
TEST(Arguments, TheLanguageAskedHoldsForARefusal) {
  const struct {
    std::vector<std::string> args;
    std::optional<dfcheck::Language> language;
  } kCases[] = {
      {{"--frob", "--lang", "zh-TW"}, dfcheck::Language::TraditionalChinese},
      {{"--lang", "en", "--force"}, dfcheck::Language::English},
      {{"--lang", "ZH-tw"}, dfcheck::Language::TraditionalChinese},
      {{"--lang"}, std::nullopt},
      {{"--fix"}, std::nullopt},
  };
  for (const auto& c : kCases) EXPECT_EQ(dfcheck::ParseCommandLine(c.args).language, c.language);
}

}  // namespace
