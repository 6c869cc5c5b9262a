// The diagnosis in words, and as JSON members.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dfcheck/diagnosis.h"
#include "dfcheck/host.h"
#include "dfcheck/json_writer.h"
#include "dfcheck/quoted.h"

namespace dfcheck {

// The Windows calendar's name: 1 "Gregorian", 5 "Korean Tangun Era".
std::string_view CalendarName(std::int32_t calendarType);

// What the user should set: "set \"yyyy/M/d\" and calendar 1 (Gregorian)".
std::string SetText(const Suggestion& suggestion);

// The lines of the report; the last one alone tells the outcome, the format
// in force and, on Error, the reason and the values to set.
std::vector<std::string> ReportLines(const Diagnosis& diagnosis, Host& host);

// The diagnosis's members, into an open JSON object.
void WriteDiagnosisJson(JsonWriter& json, const Diagnosis& diagnosis, Host& host);

}  // namespace dfcheck
