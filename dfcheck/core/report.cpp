#include "dfcheck/core/report.h"

#include <optional>

#include "base/ascii.h"
#include "base/hex.h"
#include "check/date_reader.h"
#include "dfcheck/core/json_writer.h"
#include "dfcheck/core/quoted.h"
#include "dfcheck/core/words.h"
#include "platform/platform.h"
#include "settings/calendars.h"

namespace dfcheck {
namespace {

using platform::kTraditionalChineseCodePage;  // the check's messages
constexpr std::size_t kAllOfIt = std::string_view::npos;
// The last line quotes at most two values of the user's (the short date and
// the separator), each cut here: 100 characters escape to at most 600, and
// the line stays within the 2,048 characters that a management console keeps.
constexpr std::size_t kLastLineValueLength = 100;

// The first of the letters that name a field is the d of a weekday (ddd,
// dddd), which the reader takes for the day.
bool BeginsWithWeekday(const std::string& pattern) {
  const std::size_t first = pattern.find_first_of("dDeEmMyY");
  if (first == std::string::npos || FoldCase(pattern[first]) != 'd') return false;
  std::size_t end = first;
  while (end < pattern.size() && FoldCase(pattern[end]) == 'd') ++end;
  return end - first >= 3;
}

std::string OrderReason(const Words& words, const CheckReport& report) {
  const std::string& pattern = report.diagnosis.format.datePattern;
  const Hole<"shortDate"> shortDate{words.Quote(report.values.shortDate)};
  const std::optional<DateFieldOrder> order = FieldOrderNamedBy(pattern);
  if (!order) return words.Say<Text::NoField>(shortDate);
  switch (*order) {
    case DateFieldOrder::MonthDayYear: return words.Say<Text::MonthFirst>(shortDate);
    case DateFieldOrder::DayMonthYear:
      return BeginsWithWeekday(pattern) ? words.Say<Text::WeekdayFirst>(shortDate)
                                        : words.Say<Text::DayFirst>(shortDate);
    case DateFieldOrder::YearMonthDay: break;
  }
  // Read year first, it can only fail by its era: the suggestion's "y" counts no era.
  return words.Say<Text::EraPattern>(shortDate);
}

std::vector<std::string> Reasons(const Words& words, const CheckReport& report) {
  const Diagnosis& diagnosis = report.diagnosis;
  const std::string& dateSep = report.values.dateSep;
  std::vector<std::string> reasons;
  if (diagnosis.reasons & change::kOrder) reasons.push_back(OrderReason(words, report));
  if (diagnosis.reasons & change::kSeparator)
    reasons.push_back(dateSep.empty() ? words.Say<Text::SeparatorEmpty>()
                                      : words.Say<Text::SeparatorNotSlash>(
                                            Hole<"separator">{words.Quote(dateSep)}));
  if (diagnosis.reasons & change::kCalendar)
    reasons.push_back(words.Say<Text::CalendarEra>(
        Hole<"calendar">{words.Calendar(diagnosis.format.calendarType)}));
  if (diagnosis.overridesDisallowed) reasons.push_back(words.Say<Text::PolicyKeeps>());
  return reasons;
}

std::string FellBackText(const Words& words, const CheckReport& report) {
  const LocaleFormat& format = report.diagnosis.format;
  return words.Say<Text::SeparatorFellBack>(Hole<"separator">{words.Quote(report.values.dateSep)},
                                            Hole<"bytes">{std::to_string(format.dateSep.size())},
                                            Hole<"codePage">{std::to_string(format.codePage)});
}

std::string IsoDate(const CivilDate& day) {
  const auto digits = [](std::int32_t value, std::size_t width) {
    std::string text = std::to_string(value);
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
  };
  return digits(day.year, 4) + '-' + digits(day.month, 2) + '-' + digits(day.day, 2);
}

// "calendar 4 (Taiwan) reads 2017/01/01 as 3928-01-01": an era calendar
// turns the pattern's years into years of its era; otherwise the user's
// pattern counts them in an era itself.
std::string ReadsAsText(const Words& words, const Diagnosis& diagnosis) {
  const std::int32_t calendar = diagnosis.format.calendarType;
  const Hole<"day"> day{IsoDate(*diagnosis.readsAs)};
  if (IsEraCalendar(calendar))
    return words.Say<Text::CalendarReadsAs>(Hole<"calendar">{words.Calendar(calendar)}, day);
  return words.Say<Text::ShortDateReadsAs>(day);
}

std::string SetText(const Words& words, const Suggestion& suggestion) {
  std::vector<std::string> values;
  if (suggestion.shortDate) values.push_back(Quoted(*suggestion.shortDate));
  if (suggestion.calendarType)
    values.push_back(
        words.Say<Text::CalendarValue>(Hole<"calendar">{words.Calendar(*suggestion.calendarType)}));
  std::string text =
      words.Say<Text::SetValues>(Hole<"values">{words.Joined(values, Text::ValueJoiner)});
  return suggestion.verified ? text : words.Say<Text::NotConfirmed>(Hole<"set">{text});
}

// What to do where it fails: the fix, strictly where the check is strict,
// or by hand; ask the administrator where a policy keeps the settings.
std::string NextStep(const Words& words, const Diagnosis& diagnosis) {
  if (diagnosis.overridesDisallowed) return words.Say<Text::AskAdministrator>();
  return diagnosis.strict ? words.Say<Text::RunFixStrict>() : words.Say<Text::RunFix>();
}

// The outcome, the short date in force and, where it does not pass, why,
// what to set and what to do.
std::string OutcomeLine(const Words& words, const CheckReport& report) {
  const Diagnosis& diagnosis = report.diagnosis;
  const bool readsAnotherDay = ReadsAnotherDay(diagnosis);
  const bool passes = Passes(diagnosis);
  // Strictly not: the window's answer, then why not.
  const bool strictly = !passes && diagnosis.outcome.kind == DialogKind::Information;
  std::vector<std::string> clauses;
  // Only the reason of the order names the short date itself.
  if (readsAnotherDay || !(diagnosis.reasons & change::kOrder))
    clauses.push_back(
        words.Say<Text::ShortDateClause>(Hole<"shortDate">{words.Quote(report.values.shortDate)}));
  if (readsAnotherDay) {
    if (!strictly) clauses.push_back(ReadsAsText(words, diagnosis));  // else it leads the line
  } else if (const std::vector<std::string> reasons = Reasons(words, report); !reasons.empty()) {
    clauses.push_back(words.Joined(reasons, Text::ReasonJoiner));
  }
  if (diagnosis.separatorFellBack) clauses.push_back(FellBackText(words, report));
  if (diagnosis.suggestion) clauses.push_back(SetText(words, *diagnosis.suggestion));
  if (!passes) clauses.push_back(NextStep(words, diagnosis));
  const Hole<"clauses"> joined{words.Joined(clauses, Text::ClauseJoiner)};
  const Hole<"message"> message{report.values.message};
  if (strictly)
    return words.Say<Text::LastLineStrictly>(
        message, Hole<"readsAs">{ReadsAsText(words, diagnosis)}, joined);
  return words.Say<Text::LastLine>(Hole<"outcome">{passes ? "Information" : "Error"}, message,
                                   joined);
}

// Where the reader's text in its code page differs from the value in force.
std::string ReaderSees(const Words& words, const LocaleFormat& format, const std::string& seen) {
  return words.Say<Text::ReaderSeesLine>(Hole<"seen">{Quoted(seen)},
                                         Hole<"codePage">{std::to_string(format.codePage)});
}

void WriteDiagnosisJson(JsonWriter& json, const CheckReport& report) {
  const Words words{Language::English};  // the same in every language
  const Diagnosis& diagnosis = report.diagnosis;
  const ReportValues& values = report.values;
  const LocaleFormat& format = diagnosis.format;
  json.StringMember("outcome",
                    diagnosis.outcome.kind == DialogKind::Information ? "Information" : "Error");
  json.BoolMember("passes", Passes(diagnosis));
  json.StringMember("message", values.message);
  json.Key("readsAs");
  if (diagnosis.readsAs)
    json.String(IsoDate(*diagnosis.readsAs));
  else
    json.Null();
  json.Key("locale");
  json.BeginObject();
  json.StringMember("name", format.localeName);
  json.NumberMember("id", format.localeId);
  json.EndObject();
  json.StringMember("shortDate", values.shortDate);
  json.StringMember("separator", values.dateSep);
  json.Key("calendar");
  json.BeginObject();
  json.NumberMember("type", format.calendarType);
  json.StringMember("name", CalendarName(Language::English, format.calendarType));
  json.EndObject();
  json.Key("reader");
  json.BeginObject();
  json.NumberMember("codePage", format.codePage);
  json.StringMember("shortDate", values.readerShortDate);
  json.StringMember("pattern", values.pattern);
  json.StringMember("separator", values.readerSep);
  json.EndObject();
  json.BoolMember("separatorFellBack", diagnosis.separatorFellBack);
  json.BoolMember("overridesDisallowed", diagnosis.overridesDisallowed);
  json.Key("reasons");
  json.BeginArray();
  for (const std::string& reason : Reasons(words, report)) json.String(reason);
  json.EndArray();
  json.Key("suggestion");
  if (!diagnosis.suggestion) {
    json.Null();
    return;
  }
  const Suggestion& suggestion = *diagnosis.suggestion;
  json.BeginObject();
  json.Key("shortDate");
  if (suggestion.shortDate)
    json.String(*suggestion.shortDate);
  else
    json.Null();
  json.Key("calendarType");
  if (suggestion.calendarType)
    json.Number(*suggestion.calendarType);
  else
    json.Null();
  json.BoolMember("verified", suggestion.verified);
  json.BoolMember("fallBack", suggestion.fallBack);
  json.EndObject();
}

}  // namespace

ReportValues ValuesOf(const Diagnosis& diagnosis, CodePages& codePages, LocaleValues& locale) {
  const LocaleFormat& format = diagnosis.format;
  ReportValues values;
  values.message = codePages.Decode(diagnosis.outcome.message, kTraditionalChineseCodePage);
  values.readerShortDate = codePages.Decode(format.shortDate, format.codePage);
  values.readerDateSep = codePages.Decode(format.dateSep, format.codePage);
  values.shortDate = locale.LocaleValue(UserItem::ShortDate).value_or(values.readerShortDate);
  values.dateSep = locale.LocaleValue(UserItem::DateSep).value_or(values.readerDateSep);
  values.pattern = codePages.Decode(format.datePattern, format.codePage);
  if (format.readerSep != '\0')
    values.readerSep = codePages.Decode(std::string(1, format.readerSep), format.codePage);
  return values;
}

std::vector<std::string> ReportLines(const CheckReport& report, Language language) {
  const Words words{language};
  const Diagnosis& diagnosis = report.diagnosis;
  const ReportValues& values = report.values;
  const LocaleFormat& format = diagnosis.format;
  std::vector<std::string> lines;
  lines.push_back(words.Say<Text::LocaleLine>(
      Hole<"name">{format.localeName.empty() ? words.Say<Text::LocaleUnnamed>()
                                             : format.localeName},
      Hole<"id">{Hex(format.localeId, 4)}));
  lines.push_back(words.Say<Text::ShortDateLine>(Hole<"shortDate">{Quoted(values.shortDate)}));
  if (values.readerShortDate != values.shortDate)
    lines.push_back(ReaderSees(words, format, values.readerShortDate));
  lines.push_back(words.Say<Text::DateSepLine>(Hole<"separator">{Quoted(values.dateSep)}));
  if (values.readerDateSep != values.dateSep)
    lines.push_back(ReaderSees(words, format, values.readerDateSep));
  lines.push_back(
      words.Say<Text::CalendarLine>(Hole<"calendar">{words.Calendar(format.calendarType)}));
  lines.push_back(words.Say<Text::ReaderTakesLine>(Hole<"pattern">{Quoted(values.pattern)},
                                                   Hole<"separator">{Quoted(values.readerSep)}));
  std::string read;
  if (ReadsAnotherDay(diagnosis))
    read = ReadsAsText(words, diagnosis);
  else if (diagnosis.readsAs)
    read = words.Say<Text::DateReadAs>(Hole<"day">{IsoDate(*diagnosis.readsAs)});
  else
    read = words.Say<Text::DateNotRead>();
  lines.push_back(words.Say<Text::DateReadLine>(Hole<"read">{read}));
  if (diagnosis.separatorFellBack)
    lines.push_back(words.Say<Text::NoteLine>(Hole<"note">{FellBackText(words, report)}));
  for (const std::string& reason : Reasons(words, report))
    lines.push_back(words.Say<Text::ReasonLine>(Hole<"reason">{reason}));
  if (diagnosis.suggestion) {
    std::string set = SetText(words, *diagnosis.suggestion);
    if (diagnosis.suggestion->fallBack) set = words.Say<Text::NoSmallerChange>(Hole<"set">{set});
    lines.push_back(words.Say<Text::SuggestionLine>(Hole<"suggestion">{set}));
  }
  lines.push_back(OutcomeLine(Words{language, kLastLineValueLength}, report));
  return lines;
}

std::string DiagnosisJsonMembers(const CheckReport& report) {
  JsonWriter json;
  json.BeginObject();
  WriteDiagnosisJson(json, report);
  json.EndObject();
  const std::string& object = json.Text();
  return object.substr(1, object.size() - 2);
}

}  // namespace dfcheck
