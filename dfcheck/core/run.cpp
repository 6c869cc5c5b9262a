#include "dfcheck/core/run.h"

#include <optional>
#include <string>
#include <string_view>

#include "base/version.h"
#include "dfcheck/core/action_report.h"
#include "dfcheck/core/arguments.h"
#include "dfcheck/core/diagnosis.h"
#include "dfcheck/core/fix.h"
#include "dfcheck/core/override_policy.h"
#include "dfcheck/core/report.h"
#include "dfcheck/core/settings_lock.h"
#include "dfcheck/core/stored_values.h"
#include "dfcheck/core/undo.h"
#include "settings/settings_load.h"

namespace dfcheck {
namespace {

// A report's JSON line, as dfcheck writes it on stdout.
std::string JsonLine(const ActionRecord& record, std::string_view diagnosisMembers) {
  return JsonReport(record, diagnosisMembers) + "\n";
}

// The diagnosis's members of a check's JSON line; nothing where line is
// not one. The line's frame is the writer's own, around a marker.
std::optional<std::string_view> CheckJsonMembers(std::string_view line) {
  static const std::string kFrame = JsonLine(ActionRecord{}, "\x01");
  const std::string_view frame = kFrame;
  const std::string_view start = frame.substr(0, frame.find('\x01'));
  const std::string_view end = frame.substr(start.size() + 1);
  if (line.size() < start.size() + end.size() || !line.starts_with(start) || !line.ends_with(end))
    return std::nullopt;
  return line.substr(start.size(), line.size() - start.size() - end.size());
}

// Why dfcheck does not do what was asked, on stderr; nothing on stdout.
void Refuse(Output& output, const std::string& why) {
  output.exitCode = kExitCannotRun;
  output.out.clear();
  output.err += Say<Text::RefusalLine>(output.language, Hole<"why">{why}) + "\n";
}

void Refuse(Output& output, const Refusal& refusal) {
  Refuse(output, RefusalText(refusal, output.language));
}

// A run of one action: what it reads, and where its report goes.
struct Context {
  // Holds references into Run's own variables, so it must not outlive that call. The policy is
  // read once, when this is built, so the steps of a run agree on it.
  const Arguments& arguments;
  const Host& host;
  platform::Platform& system;
  bool overridesDisallowed;
  Output& output;
};

// Diagnose is not given the policy, so the flag is set afterwards. The diagnoses in this file are
// all made here; one made directly would lack the policy reason and the advice that goes with it.
Diagnosis DiagnosisOf(const Context& run, const TRegionalRecords& records) {
  Diagnosis diagnosis = Diagnose(run.system, records, run.arguments.strict);
  diagnosis.overridesDisallowed = run.overridesDisallowed;
  return diagnosis;
}

void AddLines(Output& output, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) output.out += line + "\n";
}

// The report of the action and then of the check; the check's outcome is the last line.
void Report(const Context& run, const ActionRecord& record, const Diagnosis& diagnosis) {
  const CheckReport check{diagnosis, ValuesOf(diagnosis, run.host.codePages, run.host.locale)};
  run.output.exitCode = Passes(diagnosis) ? kExitInformation : kExitError;
  if (run.arguments.json) {
    run.output.out = JsonLine(record, DiagnosisJsonMembers(check));
    return;
  }
  AddLines(run.output, ActionLines(record, run.output.language));
  AddLines(run.output, ReportLines(check, run.output.language));
}

// The check's text: its last line begins with its outcome.
bool EndsWithOutcome(const std::string& text) {
  if (!text.ends_with('\n')) return false;
  // The search starts at size - 2 to step over the closing newline: in "A\nError: x\n" it starts
  // at index 9, finds the newline at 1 and takes the last line from 2.
  const std::size_t start = text.rfind('\n', text.size() - 2) + 1;  // npos + 1: the first line
  const std::string_view last = std::string_view(text).substr(start);
  return last.starts_with("Information: ") || last.starts_with("Error: ");
}

// After writes, the check as a program started from now on gets it: in a
// new process, since this one may keep the values it read first (Wine
// does). Where that cannot run, this process's own view, saying so.
void ReportAsANewProcessSees(const Context& run, ActionRecord& record,
                             const TRegionalRecords& records) {
  std::vector<std::string> args{"--utf8", "--lang",
                                run.output.language == Language::English ? "en" : "zh-TW"};
  if (run.arguments.json) args.push_back("--json");
  if (run.arguments.strict) args.push_back("--strict");
  ProcessOutput child;
  Failure failure;
  if (run.host.process.RunDfcheck(args, child, failure) &&
      (child.exitCode == kExitInformation || child.exitCode == kExitError)) {
    if (!run.arguments.json && EndsWithOutcome(child.out)) {
      run.output.exitCode = child.exitCode;
      AddLines(run.output, ActionLines(record, run.output.language));
      run.output.out += child.out;
      return;
    }
    const auto members = CheckJsonMembers(child.out);
    if (run.arguments.json && members) {
      run.output.exitCode = child.exitCode;
      run.output.out = JsonLine(record, *members);
      return;
    }
    failure = SystemError{SystemError::Kind::BadReport, {}, 0};
  } else if (!failure) {
    failure = SystemError{SystemError::Kind::Exited, {}, child.exitCode};
  }
  record.unconfirmed = *failure;
  Report(run, record, DiagnosisOf(run, RecordsReloadedFrom(run.system, records)));
}

// The values that --fix would change, from the stored ones: none where the
// check passes; nothing where they cannot be read, refused.
std::optional<std::vector<Change>> Plan(const Context& run, const Diagnosis& diagnosis) {
  StoredValues stored;
  if (auto refusal = ReadStoredValues(run.host.store, stored)) {
    Refuse(run.output, *refusal);
    return std::nullopt;
  }
  return PlanFix(diagnosis, stored);
}

// The check answers Information, whatever --strict asks: a fix leaves a
// format that does.
bool FormatPasses(const Diagnosis& diagnosis) {
  return diagnosis.outcome.kind == DialogKind::Information;
}

void DryRun(const Context& run, const TRegionalRecords& records) {
  const Language language = run.output.language;
  // Refused as --fix refuses, before it looks at what there is to do.
  if (run.overridesDisallowed)
    return Refuse(
        run.output,
        Say<Text::WouldRefuse>(
            language, Hole<"why">{RefusalText(Refusal{RefusalKind::PolicyLocked}, language)}));
  const Diagnosis diagnosis = DiagnosisOf(run, records);
  ActionRecord record;
  record.kind = Action::DryRun;
  const auto plan = Plan(run, diagnosis);
  if (!plan) return;
  if (plan->empty()) {
    record.result = ActionResult::NothingToChange;
    return Report(run, record, diagnosis);
  }
  if (auto refusal = CheckFixable(run.host.store))
    return Refuse(run.output,
                  Say<Text::WouldRefuse>(language, Hole<"why">{RefusalText(*refusal, language)}));
  record.changes = *plan;
  Report(run, record, diagnosis);
}

void Fix(const Context& run, const SettingsLock& lock, const TRegionalRecords& records) {
  const Diagnosis diagnosis = DiagnosisOf(run, records);
  ActionRecord record;
  record.kind = Action::Fix;
  const auto plan = Plan(run, diagnosis);
  if (!plan) return;
  if (auto refusal = ApplyFix(lock, *plan, FormatPasses(diagnosis), run.host, record))
    return Refuse(run.output, *refusal);
  if (!plan->empty()) return ReportAsANewProcessSees(run, record, records);
  record.result = ActionResult::NothingToChange;
  Report(run, record, diagnosis);
}

void UndoFix(const Context& run, const SettingsLock& lock, const TRegionalRecords& records) {
  const Diagnosis diagnosis = DiagnosisOf(run, records);
  ActionRecord record;
  record.kind = Action::Undo;
  if (auto refusal = Undo(lock, run.arguments.force, FormatPasses(diagnosis), run.host, record))
    return Refuse(run.output, *refusal);
  if (!record.applied) return Report(run, record, diagnosis);
  ReportAsANewProcessSees(run, record, records);
}

bool OverridesDisallowed(SettingsStore& store) {
  // The call below that takes the policy values is another overload, not this function calling
  // itself.
  PolicyValues policy;
  // Unreadable, as it is where no policy was ever set: none.
  return !store.ReadOverridePolicy(policy) && OverridesDisallowed(policy);
}

}  // namespace

Output Run(const std::vector<std::string>& args, const Host& host, platform::Platform& system) {
  Output output;
  const CommandLine line = ParseCommandLine(args);
  output.language =
      line.language.value_or(LanguageOfUserInterface(host.locale.UserInterfaceLanguage()));
  const std::optional<Arguments>& arguments = line.arguments;
  if (!arguments) {
    Refuse(output, line.refusal);
    output.err += Say<Text::Usage>(output.language);
    return output;
  }
  output.utf8 = arguments->utf8;
  output.pause = arguments->pause;
  switch (arguments->action) {
    case Action::Help:
      output.out = Say<Text::Usage>(output.language);
      output.exitCode = kExitInformation;
      return output;
    case Action::Version:
      output.out = "dfcheck " DFC_VERSION_TEXT "\n";
      output.exitCode = kExitInformation;
      return output;
    default: break;
  }
  const Account account = host.account.CurrentAccount();
  if (account != Account::SignedInUser) {
    Refuse(output, Refusal(account == Account::ServiceAccount ? RefusalKind::ServiceAccount
                                                              : RefusalKind::NoProfile));
    return output;
  }
  const Context run{*arguments, host, system, OverridesDisallowed(host.store), output};
  if (arguments->action == Action::Check || arguments->action == Action::DryRun) {
    const TRegionalRecords records = RecordsLoadedFrom(system);
    if (arguments->action == Action::DryRun) return DryRun(run, records), output;
    Report(run, ActionRecord{}, DiagnosisOf(run, records));
    return output;
  }
  if (run.overridesDisallowed) {
    Refuse(output, Refusal(RefusalKind::PolicyLocked));
    return output;
  }
  Refusal refusal(RefusalKind::LockBusy);
  const std::optional<SettingsLock> lock = SettingsLock::Take(host.account, refusal);
  if (!lock) {
    Refuse(output, refusal);
    return output;
  }
  const TRegionalRecords records = LoadUnderLock(*lock, system);
  if (arguments->action == Action::Fix)
    Fix(run, *lock, records);
  else
    UndoFix(run, *lock, records);
  return output;
}

}  // namespace dfcheck
