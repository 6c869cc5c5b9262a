// The diagnosis in words, and a run's whole report as JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dfcheck/core/calendar_name.h"
#include "dfcheck/core/diagnosis.h"
#include "dfcheck/core/fix.h"
#include "dfcheck/core/host.h"
#include "dfcheck/core/quoted.h"

namespace dfcheck {

// What the user should set: "set \"yyyy/M/d\" and calendar 1 (Gregorian)".
std::string SetText(const Suggestion& suggestion);

// The lines of the report; the last one alone tells the outcome, the format
// in force and, on Error, the reason and the values to set.
std::vector<std::string> ReportLines(const Diagnosis& diagnosis, LocaleValues& locale);

// What an action did or would do, told before the check's report.
struct ActionReport {
  const char* action = "check";
  std::vector<std::string> lines;
  std::vector<Write> writes;
  bool applied = false;
  std::optional<bool> announced;
};

// The action and the diagnosis as one JSON object, on one line; an action
// other than the check lists its changes.
std::string JsonReport(const ActionReport& action, const Diagnosis& diagnosis,
                       LocaleValues& locale);

}  // namespace dfcheck
