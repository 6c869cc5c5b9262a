// What an action did or would do, and why dfcheck refused, in words; and a
// run's whole report as JSON, the same in every language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dfcheck/core/action_record.h"
#include "dfcheck/core/refusal.h"
#include "dfcheck/core/texts.h"

namespace dfcheck {

// The lines told before the check's report.
std::vector<std::string> ActionLines(const ActionRecord& record, Language language);

// Why dfcheck refused, as the line "dfcheck: ..." tells it.
std::string RefusalText(const Refusal& refusal, Language language);

// A failure of the system's, in words.
std::string FailureText(const SystemError& failure, Language language);

// The action and the diagnosis's members (DiagnosisJsonMembers) as one JSON
// object on one line; an action other than the check lists its changes.
std::string JsonReport(const ActionRecord& record, std::string_view diagnosisMembers);

}  // namespace dfcheck
