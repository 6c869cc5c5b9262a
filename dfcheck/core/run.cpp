#include "dfcheck/core/run.h"

#include <optional>

#include "base/version.h"
#include "dfcheck/core/arguments.h"
#include "dfcheck/core/diagnosis.h"
#include "dfcheck/core/fix.h"
#include "dfcheck/core/locale_overrides.h"
#include "dfcheck/core/report.h"
#include "settings/locale_facts.h"
#include "settings/locale_items.h"
#include "settings/settings_load.h"

namespace dfcheck {
namespace {

int ExitCodeOf(const Diagnosis& diagnosis) {
  return Passes(diagnosis) ? kExitInformation : kExitError;
}

void Refuse(Output& output, const std::string& reason) {
  output.exitCode = kExitCannotRun;
  output.out.clear();
  output.err += "dfcheck: " + reason + "\n";
}

// Held for the run's reading and writing of the settings.
class SettingsLock {
 public:
  explicit SettingsLock(AccountLock& account)
      : account_(account), held_(account.LockSettings(failure_)) {}
  ~SettingsLock() {
    if (held_) account_.UnlockSettings();
  }
  SettingsLock(const SettingsLock&) = delete;
  SettingsLock& operator=(const SettingsLock&) = delete;

  bool Held() const { return held_; }
  std::string Refusal() const {
    return failure_.empty() ? "another dfcheck is changing these settings. Nothing was changed; "
                              "run dfcheck again when it has ended."
                            : "could not take the lock on this account's settings: " + failure_ +
                                  ". Nothing was changed.";
  }

 private:
  AccountLock& account_;
  Failure failure_;
  const bool held_;
};

std::string AccountRefusal(Account account) {
  const char* const why = account == Account::ServiceAccount
                              ? "this runs as a service account"
                              : "this account's own settings are not loaded";
  return std::string("the regional settings belong to each user, and ") + why +
         ". Run dfcheck as the signed-in user, in the user's session.";
}

std::string WriteText(const char* verb, const Write& write) {
  return std::string(verb) + " " + std::string(ValueName(write.item)) + " " + Quoted(write.from) +
         " -> " + Quoted(write.to);
}

std::string AnnouncedText(bool announced) {
  return announced ? "Told the running programs of the change."
                   : "Told the running programs of the change; not all of them answered in time.";
}

// The report of the action and then of the check; the check's outcome is the last line.
void Report(const Arguments& arguments, const ActionReport& action, const Diagnosis& diagnosis,
            LocaleValues& locale, Output& output) {
  output.exitCode = ExitCodeOf(diagnosis);
  if (!arguments.json) {
    for (const std::string& line : action.lines) output.out += line + "\n";
    for (const std::string& line : ReportLines(diagnosis, locale)) output.out += line + "\n";
    return;
  }
  output.out = JsonReport(action, diagnosis, locale) + "\n";
}

void Fix(const Arguments& arguments, platform::Platform& system, const TRegionalRecords& records,
         const Host& host, Output& output) {
  const Diagnosis diagnosis = Diagnose(system, records, arguments.strict);
  ActionReport action;
  action.action = arguments.action == Action::DryRun ? "dry-run" : "fix";
  action.writes = PlanFix(diagnosis, host.locale);
  if (action.writes.empty()) {
    action.lines.push_back("Nothing to change: the check answers Information.");
    Report(arguments, action, diagnosis, host.locale, output);
    return;
  }
  if (arguments.action == Action::DryRun) {
    const Refusal refusal = CheckFixable(host.store);
    if (!refusal.empty()) {
      Refuse(output, "--fix would refuse: " + refusal.text);
      return;
    }
    for (const Write& write : action.writes) action.lines.push_back(WriteText("Would set", write));
    Report(arguments, action, diagnosis, host.locale, output);
    return;
  }

  const Applied applied = ApplyFix(action.writes, host);
  if (!applied.refusal.empty()) {
    Refuse(output, applied.refusal.text);
    return;
  }
  if (applied.saved)
    action.lines.push_back("Saved the earlier values under " + host.store.SavedLocation() + ".");
  for (const Write& write : applied.writes) action.lines.push_back(WriteText("Set", write));
  action.lines.push_back(AnnouncedText(applied.announced));
  action.writes = applied.writes;
  action.applied = true;
  action.announced = applied.announced;
  const TRegionalRecords reloaded = RecordsReloadedFrom(system, records);
  Report(arguments, action, Diagnose(system, reloaded, arguments.strict), host.locale, output);
}

void UndoFix(const Arguments& arguments, platform::Platform& system,
             const TRegionalRecords& records, const Host& host, Output& output) {
  const Undone undone = Undo(host);
  if (!undone.refusal.empty()) {
    Refuse(output, undone.refusal.text);
    return;
  }
  ActionReport action;
  action.action = "undo";
  action.writes = undone.writes;
  if (undone.unfinishedCopy) {
    action.lines.push_back("Nothing to undo: the copy under " + host.store.SavedLocation() +
                           " was never completed, so no setting was changed after it; the next "
                           "--fix replaces it.");
  } else if (undone.nothingSaved) {
    action.lines.push_back("Nothing to undo: " + host.store.SavedLocation() +
                           " holds no saved values.");
  } else {
    for (const Write& write : undone.writes) action.lines.push_back(WriteText("Restored", write));
    action.lines.push_back(AnnouncedText(undone.announced));
    action.lines.push_back("Removed the saved copy under " + host.store.SavedLocation() + ".");
    action.applied = true;
    action.announced = undone.announced;
  }
  // The check tells what a process that starts now sees.
  LocaleOverrides directly(system);
  const std::uint32_t codePage = LocaleCodePage(directly, records.SystemLocale.LocaleId);
  for (const auto& [item, value] : undone.storedDirectly)
    directly.Answer(LocaleItem(item), host.locale.Encode(value, codePage));
  const TRegionalRecords reloaded = RecordsReloadedFrom(directly, records);
  Report(arguments, action, Diagnose(directly, reloaded, arguments.strict), host.locale, output);
}

}  // namespace

Output Run(const std::vector<std::string>& args, const Host& host, platform::Platform& system) {
  Output output;
  std::string error;
  const std::optional<Arguments> arguments = ParseArguments(args, error);
  if (!arguments) {
    Refuse(output, error);
    output.err += UsageText();
    return output;
  }
  output.utf8 = arguments->utf8;
  switch (arguments->action) {
    case Action::Help:
      output.out = UsageText();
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
    Refuse(output, AccountRefusal(account));
    return output;
  }

  // Taken before the first read of the settings: Wine keeps the values a
  // process first reads, and they must be those the last run left.
  std::optional<SettingsLock> lock;
  if (arguments->action == Action::Fix || arguments->action == Action::Undo) {
    lock.emplace(host.account);
    if (!lock->Held()) {
      Refuse(output, lock->Refusal());
      return output;
    }
  }
  const TRegionalRecords records = RecordsLoadedFrom(system);
  switch (arguments->action) {
    case Action::Fix:
    case Action::DryRun: Fix(*arguments, system, records, host, output); break;
    case Action::Undo: UndoFix(*arguments, system, records, host, output); break;
    default:
      Report(*arguments, ActionReport{}, Diagnose(system, records, arguments->strict), host.locale,
             output);
      break;
  }
  return output;
}

}  // namespace dfcheck
