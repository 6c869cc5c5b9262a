// The diagnosis in words, and a run's whole report as JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dfcheck/core/calendar_name.h"
#include "dfcheck/core/diagnosis.h"
#include "dfcheck/core/host.h"
#include "dfcheck/core/quoted.h"

namespace dfcheck {

// What the user should set: "set \"yyyy/M/d\" and calendar 1 (Gregorian)".
std::string SetText(const Suggestion& suggestion);

// The lines of the report; the last one alone tells the outcome, the format
// in force and, on Error, the reason and the values to set.
std::vector<std::string> ReportLines(const Diagnosis& diagnosis, LocaleValues& locale);

// The diagnosis as the members of a JSON object, without its braces: the
// check's answer (outcome, as the window gives it, and passes, which the
// exit code follows), the values in force and what the reader takes, the
// reasons and the suggestion.
std::string DiagnosisJsonMembers(const Diagnosis& diagnosis, LocaleValues& locale);

}  // namespace dfcheck
