#include "dfcheck/core/run.h"

#include <optional>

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

// The beginning of the check's JSON, before its diagnosis's members.
constexpr std::string_view kCheckJsonStart = R"({"action":"check",)";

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
  const Arguments& arguments;
  const Host& host;
  platform::Platform& system;
  bool overridesDisallowed;
  Output& output;
};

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
    run.output.out = JsonReport(record, DiagnosisJsonMembers(check)) + "\n";
    return;
  }
  AddLines(run.output, ActionLines(record, run.output.language));
  AddLines(run.output, ReportLines(check, run.output.language));
}

// The check's text: its last line begins with its outcome.
bool EndsWithOutcome(const std::string& text) {
  if (!text.ends_with('\n')) return false;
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
    if (run.arguments.json && child.out.starts_with(kCheckJsonStart) &&
        child.out.ends_with("}\n")) {
      const std::string_view members = std::string_view(child.out).substr(
          kCheckJsonStart.size(), child.out.size() - kCheckJsonStart.size() - 2);
      run.output.exitCode = child.exitCode;
      run.output.out = JsonReport(record, members) + "\n";
      return;
    }
    failure = SystemError{SystemError::Kind::BadReport, {}, 0};
  } else if (!failure) {
    failure = SystemError{SystemError::Kind::Exited, {}, child.exitCode};
  }
  record.unconfirmed = *failure;
  Report(run, record, DiagnosisOf(run, RecordsReloadedFrom(run.system, records)));
}

// The values that --fix would change, from the stored ones; nothing where
// there is nothing to do, reported, or the values cannot be read, refused.
std::optional<std::vector<Change>> Plan(const Context& run, const Diagnosis& diagnosis,
                                        ActionRecord& record) {
  StoredValues stored;
  if (auto refusal = ReadStoredValues(run.host.store, stored)) {
    Refuse(run.output, *refusal);
    return std::nullopt;
  }
  std::vector<Change> plan = PlanFix(diagnosis, stored);
  if (!plan.empty()) return plan;
  record.result = ActionResult::NothingToChange;
  Report(run, record, diagnosis);
  return std::nullopt;
}

void DryRun(const Context& run, const TRegionalRecords& records) {
  const Diagnosis diagnosis = DiagnosisOf(run, records);
  ActionRecord record;
  record.kind = Action::DryRun;
  const auto plan = Plan(run, diagnosis, record);
  if (!plan) return;
  std::optional<Refusal> refusal = CheckFixable(run.host.store);
  if (!refusal && run.overridesDisallowed) refusal = Refusal{RefusalKind::PolicyLocked};
  if (refusal) {
    const Language language = run.output.language;
    return Refuse(run.output,
                  Say<Text::WouldRefuse>(language, Hole<"why">{RefusalText(*refusal, language)}));
  }
  record.changes = *plan;
  Report(run, record, diagnosis);
}

void Fix(const Context& run, const SettingsLock& lock, const TRegionalRecords& records) {
  const Diagnosis diagnosis = DiagnosisOf(run, records);
  ActionRecord record;
  record.kind = Action::Fix;
  const auto plan = Plan(run, diagnosis, record);
  if (!plan) return;
  if (auto refusal = ApplyFix(lock, *plan, run.host, record)) return Refuse(run.output, *refusal);
  ReportAsANewProcessSees(run, record, records);
}

void UndoFix(const Context& run, const SettingsLock& lock, const TRegionalRecords& records) {
  ActionRecord record;
  record.kind = Action::Undo;
  if (auto refusal = Undo(lock, run.arguments.force, run.host, record))
    return Refuse(run.output, *refusal);
  if (!record.applied) return Report(run, record, DiagnosisOf(run, records));
  ReportAsANewProcessSees(run, record, records);
}

bool OverridesDisallowed(SettingsStore& store) {
  PolicyValues policy;
  // Unreadable, as it is where no policy was ever set: none.
  return !store.ReadOverridePolicy(policy) && OverridesDisallowed(policy);
}

}  // namespace

Output Run(const std::vector<std::string>& args, const Host& host, platform::Platform& system) {
  Output output;
  output.language =
      LanguageAsked(args).value_or(LanguageOfUserInterface(host.locale.UserInterfaceLanguage()));
  Refusal refusal(RefusalKind::ArgumentsConflict);
  const std::optional<Arguments> arguments = ParseArguments(args, refusal);
  if (!arguments) {
    Refuse(output, refusal);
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
