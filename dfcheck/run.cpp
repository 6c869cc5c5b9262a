#include "dfcheck/run.h"

#include "base/version.h"
#include "dfcheck/arguments.h"
#include "dfcheck/diagnosis.h"
#include "dfcheck/json_writer.h"
#include "dfcheck/report.h"
#include "settings/settings_load.h"

namespace dfcheck {
namespace {

int ExitCodeOf(const Diagnosis& diagnosis) {
  return diagnosis.outcome.kind == DialogKind::Information ? kExitInformation : kExitError;
}

void Refuse(Output& output, const std::string& reason) {
  output.exitCode = kExitCannotRun;
  output.out.clear();
  output.err += "dfcheck: " + reason + "\n";
}

std::string AccountRefusal(Account account) {
  const char* const why = account == Account::ServiceAccount
                              ? "it runs as a service account"
                              : "the account's own registry is not loaded";
  return std::string("the regional settings belong to each user, and ") + why +
         ". Run dfcheck as the signed-in user (in the user's session, for example from a "
         "logon script).";
}

void Check(const Arguments& arguments, Host& host, Output& output) {
  const Diagnosis diagnosis = Diagnose();
  if (arguments.json) {
    JsonWriter json;
    json.BeginObject();
    WriteDiagnosisJson(json, diagnosis, host);
    json.EndObject();
    output.out += json.Text() + "\n";
  } else {
    for (const std::string& line : ReportLines(diagnosis, host)) output.out += line + "\n";
  }
  output.exitCode = ExitCodeOf(diagnosis);
}

}  // namespace

Output Run(const std::vector<std::string>& args, Host& host) {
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
    default:
      break;
  }
  const Account account = host.CurrentAccount();
  if (account != Account::SignedInUser) {
    Refuse(output, AccountRefusal(account));
    return output;
  }

  DeterminePlatformId();
  LoadRegionalSettings();
  Check(*arguments, host, output);
  return output;
}

}  // namespace dfcheck
