// The check's report: the diagnosis in words, in either language, and as
// the members of the run's JSON, which is the same in both.
#pragma once

#include <string>
#include <vector>

#include "dfcheck/core/diagnosis.h"
#include "dfcheck/core/host.h"
#include "dfcheck/core/texts.h"

namespace dfcheck {

// The user's values in UTF-8: those in force as the locale service has
// them, and the texts that the reader got in the locale's code page.
struct ReportValues {
  std::string message, shortDate, dateSep, readerShortDate, readerDateSep, pattern, readerSep;
};
ReportValues ValuesOf(const Diagnosis& diagnosis, CodePages& codePages, LocaleValues& locale);

// The check, what the user has and what dfcheck makes of it: the record
// that both renderings take.
struct CheckReport {
  Diagnosis diagnosis;
  ReportValues values;
};

// The lines of the report; the last one alone tells the outcome, the format
// in force and, where it fails, why, what to set and what to do.
std::vector<std::string> ReportLines(const CheckReport& report, Language language);

// The members of a JSON object, without its braces: the check's answer
// (outcome, as the window gives it, and passes, which the exit code
// follows), the values in force and what the reader takes, the reasons
// and the suggestion.
std::string DiagnosisJsonMembers(const CheckReport& report);

}  // namespace dfcheck
