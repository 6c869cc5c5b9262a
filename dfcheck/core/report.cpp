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
// The last line quotes at most two values of the user's (the short date and
// the separator), each cut here: 100 characters escape to at most 600, and
// the line stays within the 2,048 characters that a management console keeps.
constexpr std::size_t kLastLineValueLength = 100;

// The first of the letters that name a field is the d of a weekday (ddd,
// dddd), which the reader takes for the day.
bool BeginsWithWeekday(const std::string& pattern) {
  const std::size_t first = pattern.find_first_of("dDeEmMyY");
  if (first == std::string::npos || FoldCase(pattern[first]) != 'd') return false;
  // Counts the run of d's: "dddd, d MMMM" gives 4 and is a weekday, "dd/MM/yyyy" gives 2 and is a
  // day of the month.
  std::size_t end = first;
  while (end < pattern.size() && FoldCase(pattern[end]) == 'd') ++end;
  return end - first >= 3;
}

// What the order of the short date's fields does wrong; nothing where it
// is year first and counts no era.
std::optional<Text> OrderFault(const std::string& pattern) {
  const std::optional<DateFieldOrder> order = FieldOrderNamedBy(pattern);
  if (!order) return Text::NoField;
  switch (*order) {
    case DateFieldOrder::MonthDayYear: return Text::MonthFirst;
    case DateFieldOrder::DayMonthYear:
      return BeginsWithWeekday(pattern) ? Text::WeekdayFirst : Text::DayFirst;
    case DateFieldOrder::YearMonthDay: break;
  }
  // Read year first, it can only fail by its era: the suggestion's "y" counts no era.
  return Text::EraPattern;
}

std::string FaultText(const Words& words, Text fault, const std::string& separator) {
  switch (fault) {
    case Text::NoField: return words.Say<Text::NoField>();
    case Text::MonthFirst: return words.Say<Text::MonthFirst>();
    case Text::WeekdayFirst: return words.Say<Text::WeekdayFirst>();
    case Text::DayFirst: return words.Say<Text::DayFirst>();
    case Text::SeparatorEmpty: return words.Say<Text::SeparatorEmpty>();
    case Text::SeparatorNotSlash:
      return words.Say<Text::SeparatorNotSlash>(Hole<"separator">{separator});
    default: break;
  }
  return words.Say<Text::EraPattern>();
}

// A separator as the Chinese texts put it inside 「」, the English ones in quotes.
std::string SeparatorText(const Words& words, const std::string& separator) {
  const std::string quoted = words.Quote(separator);
  if (words.language == Language::English || !quoted.ends_with('"')) return quoted;
  return quoted.substr(1, quoted.size() - 2);
}

// Why it fails, the short date named once with all that it does wrong,
// then the calendar.
std::vector<std::string> Reasons(const Words& words, const CheckReport& report) {
  const Diagnosis& diagnosis = report.diagnosis;
  const std::string& dateSep = report.values.dateSep;
  std::vector<std::string> faults;
  if (diagnosis.reasons & change::kOrder)
    faults.push_back(FaultText(words, *OrderFault(diagnosis.format.datePattern), {}));
  if (diagnosis.reasons & change::kSeparator)
    faults.push_back(FaultText(words,
                               dateSep.empty() ? Text::SeparatorEmpty : Text::SeparatorNotSlash,
                               SeparatorText(words, dateSep)));
  std::vector<std::string> reasons;
  if (!faults.empty())
    reasons.push_back(
        words.Say<Text::ShortDateFaults>(Hole<"shortDate">{words.Quote(report.values.shortDate)},
                                         Hole<"faults">{words.Joined(faults, Text::FaultJoiner)}));
  if (diagnosis.reasons & change::kCalendar)
    reasons.push_back(words.Say<Text::CalendarEra>(
        Hole<"calendar">{CalendarName(words.language, diagnosis.format.calendarType)}));
  return reasons;
}

std::string IsoDate(const CivilDate& day) {
  const auto digits = [](std::int32_t value, std::size_t width) {
    std::string text = std::to_string(value);
    // Pads with zeros on the left, so month 1 becomes "01" and year 106 becomes "0106". The width
    // is compared first because the subtraction is unsigned and would wrap for a text longer than
    // the width, which is left whole.
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
  };
  return digits(day.year, 4) + '-' + digits(day.month, 2) + '-' + digits(day.day, 2);
}

// "民國 2017 年": the text's year as a year of the calendar's era.
std::string EraYear(const Words& words, std::int32_t calendar) {
  return words.Say<Text::EraYear>(Hole<"era">{EraName(words.language, calendar)},
                                  Hole<"year">{"2017"});
}

// "calendar type Taiwan reads 2017/01/01 as 3928-01-01": an era calendar
// turns the pattern's years into years of its era; otherwise the user's
// pattern counts them in an era itself.
std::string ReadsAsText(const Words& words, const Diagnosis& diagnosis) {
  const std::int32_t calendar = diagnosis.format.calendarType;
  const Hole<"day"> day{IsoDate(*diagnosis.readsAs)};
  if (IsEraCalendar(calendar))
    return words.Say<Text::CalendarReadsAs>(
        Hole<"calendar">{CalendarName(words.language, calendar)}, day);
  return words.Say<Text::ShortDateReadsAs>(day);
}

// The values to set: "short date "yyyy/M/d" and calendar type Gregorian".
std::string ValuesText(const Words& words, const Suggestion& suggestion) {
  std::vector<std::string> values;
  if (suggestion.shortDate)
    values.push_back(
        words.Say<Text::ShortDateValue>(Hole<"shortDate">{Quoted(*suggestion.shortDate)}));
  if (suggestion.calendarType)
    values.push_back(words.Say<Text::CalendarValue>(
        Hole<"calendar">{CalendarName(words.language, *suggestion.calendarType)}));
  return words.Joined(values, Text::ValueJoiner);
}

// What to set, or, where a policy keeps the settings, what the
// administrator must set: the user is not told to set what they cannot.
std::string SetText(const Words& words, const Diagnosis& diagnosis) {
  const Hole<"values"> values{ValuesText(words, *diagnosis.suggestion)};
  std::string text = diagnosis.overridesDisallowed ? words.Say<Text::AdministratorSets>(values)
                                                   : words.Say<Text::SetValues>(values);
  return diagnosis.suggestion->verified ? text : words.Say<Text::NotConfirmed>(Hole<"set">{text});
}

std::string FixCommand(const Diagnosis& diagnosis) {
  return diagnosis.strict ? "dfcheck --fix --strict" : "dfcheck --fix";
}

// How to fix it, by dfcheck or by hand, on a line of its own.
std::string HowToFix(const Words& words, const Diagnosis& diagnosis) {
  const Suggestion& suggestion = *diagnosis.suggestion;
  const std::string fields = !suggestion.calendarType ? words.Say<Text::FieldShortDate>()
                             : suggestion.shortDate   ? words.Say<Text::FieldBoth>()
                                                      : words.Say<Text::FieldCalendar>();
  return words.Say<Text::HowToFix>(Hole<"fix">{FixCommand(diagnosis)}, Hole<"fields">{fields});
}

// The outcome, the short date in force and, where it does not pass, why,
// what to set and what to do. Strictly not, where the window answers
// Information: the day the text reads as leads, not the window's answer.
std::string OutcomeLine(const Words& words, const CheckReport& report) {
  const Diagnosis& diagnosis = report.diagnosis;
  const bool readsAnotherDay = ReadsAnotherDay(diagnosis);
  const bool passes = Passes(diagnosis);
  const bool strictly = !passes && diagnosis.outcome.kind == DialogKind::Information;
  const std::int32_t calendar = diagnosis.format.calendarType;
  std::vector<std::string> clauses;
  const std::vector<std::string> reasons = Reasons(words, report);
  // The reasons of the short date name it themselves.
  if (!(diagnosis.reasons & (change::kOrder | change::kSeparator)))
    clauses.push_back(
        words.Say<Text::ShortDateClause>(Hole<"shortDate">{words.Quote(report.values.shortDate)}));
  if (strictly && IsEraCalendar(calendar))
    clauses.push_back(
        words.Say<Text::CalendarTakes>(Hole<"calendar">{CalendarName(words.language, calendar)},
                                       Hole<"eraYear">{EraYear(words, calendar)}));
  else if (readsAnotherDay)
    clauses.push_back(ReadsAsText(words, diagnosis));
  else if (!reasons.empty())
    clauses.push_back(words.Joined(reasons, Text::ReasonJoiner));
  if (diagnosis.suggestion) clauses.push_back(SetText(words, diagnosis));
  if (!passes && !diagnosis.overridesDisallowed)
    clauses.push_back(words.Say<Text::RunFix>(Hole<"fix">{FixCommand(diagnosis)}));
  const Hole<"clauses"> joined{words.Joined(clauses, Text::ClauseJoiner)};
  if (strictly)
    return words.Say<Text::LastLineStrictly>(Hole<"day">{IsoDate(*diagnosis.readsAs)}, joined);
  return words.Say<Text::LastLine>(Hole<"outcome">{passes ? "Information" : "Error"},
                                   Hole<"message">{report.values.message}, joined);
}

// The reasons as the JSON has given them since 1.0.0, in English whatever
// the language: scripts may match them.
std::vector<std::string> JsonReasons(const CheckReport& report) {
  const Diagnosis& diagnosis = report.diagnosis;
  const std::string shortDate = Quoted(report.values.shortDate);
  std::vector<std::string> reasons;
  if (diagnosis.reasons & change::kOrder) {
    const char* fault = "counts the year in an era";
    switch (*OrderFault(diagnosis.format.datePattern)) {
      case Text::NoField:
        fault = "names no day, month or year, so the reader takes the month first";
        break;
      case Text::MonthFirst: fault = "puts the month first"; break;
      case Text::DayFirst: fault = "puts the day first"; break;
      case Text::WeekdayFirst:
        fault = "puts the weekday first, which the reader takes for the day";
        break;
      default: break;
    }
    reasons.push_back("short date " + shortDate + " " + fault);
  }
  if (diagnosis.reasons & change::kSeparator)
    reasons.push_back(report.values.dateSep.empty()
                          ? "the date separator is empty"
                          : "date separator " + Quoted(report.values.dateSep) + " is not \"/\"");
  if (diagnosis.reasons & change::kCalendar)
    reasons.push_back("calendar " + std::to_string(diagnosis.format.calendarType) + " (" +
                      std::string(CalendarName(Language::English, diagnosis.format.calendarType)) +
                      ") counts the year in its era");
  if (diagnosis.overridesDisallowed)
    reasons.push_back("a policy of your organisation keeps these settings; ask your administrator");
  return reasons;
}

void WriteDiagnosisJson(JsonWriter& json, const CheckReport& report) {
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
  for (const std::string& reason : JsonReasons(report)) json.String(reason);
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

// The reader's texts are decoded first because they stand in for the values in force when the
// locale service has none to give. The message has a fixed code page of its own, while the other
// texts are in the code page of the locale.
ReportValues ValuesOf(const Diagnosis& diagnosis, CodePages& codePages, LocaleValues& locale) {
  const LocaleFormat& format = diagnosis.format;
  ReportValues values;
  values.message = codePages.Decode(diagnosis.outcome.message, kTraditionalChineseCodePage);
  values.readerShortDate = codePages.Decode(format.shortDate, format.codePage);
  values.readerDateSep = codePages.Decode(format.dateSep, format.codePage);
  values.shortDate = locale.LocaleValue(UserItem::ShortDate).value_or(values.readerShortDate);
  values.dateSep = locale.LocaleValue(UserItem::DateSep).value_or(values.readerDateSep);
  values.pattern = codePages.Decode(format.datePattern, format.codePage);
  // A NUL here means that the reader has no separator; the text then stays empty instead of
  // holding a NUL character.
  if (format.readerSep != '\0')
    values.readerSep = codePages.Decode(std::string(1, format.readerSep), format.codePage);
  return values;
}

std::vector<std::string> ReportLines(const CheckReport& report, Language language) {
  const Words words{language};
  const Diagnosis& diagnosis = report.diagnosis;
  const ReportValues& values = report.values;
  const LocaleFormat& format = diagnosis.format;
  const std::int32_t calendar = format.calendarType;
  std::vector<std::string> lines;
  lines.push_back(words.Say<Text::FormatLine>(
      Hole<"name">{format.localeName.empty() ? words.Say<Text::FormatUnnamed>()
                                             : format.localeName},
      Hole<"id">{Hex(format.localeId, 4)}));
  lines.push_back(words.Say<Text::ShortDateLine>(Hole<"shortDate">{Quoted(values.shortDate)}));
  if (values.readerShortDate != values.shortDate)
    lines.push_back(words.Say<Text::ReaderSeesLine>(Hole<"seen">{Quoted(values.readerShortDate)}));
  lines.push_back(words.Say<Text::CalendarLine>(Hole<"calendar">{words.Calendar(calendar)}));
  std::string read = words.Say<Text::DateNotRead>();
  if (diagnosis.readsAs) {
    read = IsoDate(*diagnosis.readsAs);
    if (ReadsAnotherDay(diagnosis) && IsEraCalendar(calendar))
      read = words.Say<Text::EraDay>(Hole<"day">{read}, Hole<"eraYear">{EraYear(words, calendar)});
  }
  lines.push_back(words.Say<Text::DateReadLine>(Hole<"read">{read}));
  if (diagnosis.separatorFellBack)
    lines.push_back(
        words.Say<Text::FellBackNote>(Hole<"separator">{SeparatorText(words, values.dateSep)}));
  // Read as another day, though it passes: what the era does, and what would change it.
  if (Passes(diagnosis) && ReadsAnotherDay(diagnosis) && IsEraCalendar(calendar)) {
    lines.push_back(words.Say<Text::EraNote>(Hole<"calendar">{CalendarName(language, calendar)},
                                             Hole<"eraYear">{EraYear(words, calendar)},
                                             Hole<"day">{IsoDate(*diagnosis.readsAs)}));
    lines.push_back(words.Say<Text::EraNoteChange>());
  }
  for (const std::string& reason : Reasons(words, report))
    lines.push_back(words.Say<Text::ReasonLine>(Hole<"reason">{reason}));
  if (diagnosis.overridesDisallowed) lines.push_back(words.Say<Text::PolicyNote>());
  if (diagnosis.suggestion) {
    std::string set = SetText(words, diagnosis);
    if (diagnosis.suggestion->fallBack) set = words.Say<Text::NoSmallerChange>(Hole<"set">{set});
    lines.push_back(words.Say<Text::SuggestionLine>(Hole<"suggestion">{set}));
    if (!diagnosis.overridesDisallowed) lines.push_back(HowToFix(words, diagnosis));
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
  // Drops the first and last characters, the braces, so that '{"a":1}' would become '"a":1'.
  // JsonReport can then place the members beside those of the action.
  return object.substr(1, object.size() - 2);
}

}  // namespace dfcheck
