/*
 * Checks ParseArguments from both sides: the argument lists it takes, with the action and flags
 * they give, and those it refuses, with the words of the refusal. Each test walks a table, and
 * SCOPED_TRACE names the row in a failure message.
 */
#include "dfcheck/core/arguments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dfcheck/core/action_report.h"

namespace {

using dfcheck::Action;

TEST(Arguments, TakesEachActionWithItsOptions) {
  // No arguments at all mean Check, options may stand in either order, and --dry-run gives DryRun
  // with or without --fix.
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
    dfcheck::Refusal refusal{dfcheck::RefusalKind::ArgumentsConflict};
    const auto arguments = dfcheck::ParseArguments(c.args, refusal);
    // An ASSERT, because the lines below dereference arguments; a refused row ends the test and
    // prints why.
    ASSERT_TRUE(arguments.has_value()) << dfcheck::RefusalText(refusal, dfcheck::Language::English);
    EXPECT_EQ(arguments->action, c.action);
    EXPECT_EQ(arguments->json, c.json);
    EXPECT_EQ(arguments->utf8, c.utf8);
    // The expected strict and force come from the arguments themselves, so the table needs no
    // columns for them: the row --strict --fix expects strict true and force false.
    const bool strict = std::find(c.args.begin(), c.args.end(), "--strict") != c.args.end();
    EXPECT_EQ(arguments->strict, strict);
    const bool force = std::find(c.args.begin(), c.args.end(), "--force") != c.args.end();
    EXPECT_EQ(arguments->force, force);
  }
}

TEST(Arguments, RefusesUnknownRepeatedAndConflictingArguments) {
  // Names must match whole and in case, a repeat is refused even in another spelling (/? with
  // --help), and --force is refused alone and with --fix or --dry-run, though --undo takes it
  // above.
  const std::vector<std::string> kCases[] = {
      {"--fixx"},
      {"fix"},
      {"-fix"},
      {"--FIX"},
      {""},
      {"/h"},
      {"--fix", "--fix"},
      {"--fix", "--undo"},
      {"--dry-run", "--undo"},
      {"--help", "--fix"},
      {"--version", "--json"},
      {"/?", "--help"},
      {"--json", "--json"},
      {"--help", "--strict"},
      {"--strict", "--strict"},
      {"--force"},
      {"--fix", "--force"},
      {"--dry-run", "--force"},
  };
  for (const auto& args : kCases) {
    std::string trace;
    for (const std::string& arg : args) trace += arg + " ";
    SCOPED_TRACE(trace);
    // Preset to a kind that has nothing to do with arguments, so that a refusal returned without
    // its reason being filled in fails the check below.
    dfcheck::Refusal refusal{dfcheck::RefusalKind::LockBusy};
    EXPECT_FALSE(dfcheck::ParseArguments(args, refusal).has_value());
    EXPECT_NE(refusal.kind, dfcheck::RefusalKind::LockBusy);
  }
}

TEST(Arguments, AnErrorQuotesTheArgumentCutAt100Characters) {
  // The 30,000 characters must shrink to 100 between the quotes, with the dots after the closing
  // quote to show the cut.
  const std::string longArgument(30'000, 'x');
  const struct {
    std::vector<std::string> args;
    std::string error;
  } kCases[] = {
      {{""}, R"(unknown argument: "")"},
      {{"--fix "}, R"(unknown argument: "--fix ")"},
      {{"--fix\n"}, R"(unknown argument: "--fix\u000a")"},
      {{longArgument}, "unknown argument: \"" + std::string(100, 'x') + "\"..."},
      {{"--json", "--json"}, R"(given twice: "--json")"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.error);
    dfcheck::Refusal refusal{dfcheck::RefusalKind::LockBusy};
    EXPECT_FALSE(dfcheck::ParseArguments(c.args, refusal).has_value());
    EXPECT_EQ(dfcheck::RefusalText(refusal, dfcheck::Language::English), c.error);
  }
}

}  // namespace
