/*
 * Renders a diagnosis as report lines in a chosen language and as JSON members in English.
 * ValuesOf comes first: it decodes the reader's bytes and asks the locale service for the values
 * in force, and both renderings then work from that one record. A small view of the record carries
 * the language and the cut length through the helpers that word reasons, days and suggestions. The
 * lines and the JSON share those helpers, so a change to a reason shows in both. Only the last
 * line is built with values cut short.
 */
#include "dfcheck/core/report.h"

#include <optional>

#include "base/ascii.h"
#include "base/hex.h"
#include "check/date_reader.h"
#include "dfcheck/core/json_writer.h"
#include "dfcheck/core/quoted.h"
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

// A report in one language, values cut at a length.
struct Words {
  // Held by reference, so the report must outlive the Words made from it.
  const CheckReport& report;
  Language language;
  std::size_t limit = kAllOfIt;

  const Diagnosis& diagnosis() const { return report.diagnosis; }
  const ReportValues& values() const { return report.values; }
  std::string Say(Text text, std::initializer_list<std::string_view> values = {}) const {
    return dfcheck::Say(language, text, values);
  }
  std::string Quote(const std::string& value) const { return Quoted(value, limit); }
  std::string Calendar(std::int32_t calendarType) const {
    return Say(Text::CalendarNumbered,
               {std::to_string(calendarType), CalendarName(language, calendarType)});
  }
};

// The separator goes in only once there is text: empty parts at the front leave none behind, while
// an empty part further on still gets one.
std::string Joined(const std::vector<std::string>& parts, std::string_view between) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += between;
    text += part;
  }
  return text;
}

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

// The order is worked out from the pattern as the reader has it, in the reader's code page, but
// the text quoted to the user is the short date in force.
std::string OrderReason(const Words& words) {
  const std::string& pattern = words.diagnosis().format.datePattern;
  const std::string shortDate = words.Quote(words.values().shortDate);
  const std::optional<DateFieldOrder> order = FieldOrderNamedBy(pattern);
  if (!order) return words.Say(Text::NoField, {shortDate});
  switch (*order) {
    case DateFieldOrder::MonthDayYear: return words.Say(Text::MonthFirst, {shortDate});
    case DateFieldOrder::DayMonthYear:
      return words.Say(BeginsWithWeekday(pattern) ? Text::WeekdayFirst : Text::DayFirst,
                       {shortDate});
    case DateFieldOrder::YearMonthDay: break;
  }
  // Read year first, it can only fail by its era: the suggestion's "y" counts no era.
  return words.Say(Text::EraPattern, {shortDate});
}

// The sequence is fixed, order, separator, calendar and then policy, and both the lines and the
// JSON show it. The policy has a flag of its own outside the reason bits, so it can be the only
// entry.
std::vector<std::string> Reasons(const Words& words) {
  const Diagnosis& diagnosis = words.diagnosis();
  std::vector<std::string> reasons;
  if (diagnosis.reasons & change::kOrder) reasons.push_back(OrderReason(words));
  if (diagnosis.reasons & change::kSeparator)
    reasons.push_back(
        words.values().dateSep.empty()
            ? words.Say(Text::SeparatorEmpty)
            : words.Say(Text::SeparatorNotSlash, {words.Quote(words.values().dateSep)}));
  if (diagnosis.reasons & change::kCalendar)
    reasons.push_back(
        words.Say(Text::CalendarEra, {words.Calendar(diagnosis.format.calendarType)}));
  if (diagnosis.overridesDisallowed) reasons.push_back(words.Say(Text::PolicyKeeps));
  return reasons;
}

// The count given is the separator's size in the reader's code page, in bytes and not characters:
// one double-byte character counts as 2.
std::string FellBackText(const Words& words) {
  const LocaleFormat& format = words.diagnosis().format;
  return words.Say(Text::SeparatorFellBack,
                   {words.Quote(words.values().dateSep), std::to_string(format.dateSep.size()),
                    std::to_string(format.codePage)});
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

// "calendar 4 (Taiwan) reads 2017/01/01 as 3928-01-01": an era calendar
// turns the pattern's years into years of its era; otherwise the user's
// pattern counts them in an era itself.
std::string ReadsAsText(const Words& words) {
  const std::int32_t calendar = words.diagnosis().format.calendarType;
  // The day is taken without a test, so this may be called only for a diagnosis whose readsAs is
  // set.
  const std::string day = IsoDate(*words.diagnosis().readsAs);
  if (IsEraCalendar(calendar))
    return words.Say(Text::CalendarReadsAs, {words.Calendar(calendar), day});
  return words.Say(Text::ShortDateReadsAs, {"", day});
}

std::string SetText(const Words& words, const Suggestion& suggestion) {
  std::vector<std::string> values;
  // Quoted in full even for the last line, unlike the values in force, because a pattern cut short
  // could not be entered as the new setting.
  if (suggestion.shortDate) values.push_back(Quoted(*suggestion.shortDate));
  if (suggestion.calendarType)
    values.push_back(words.Say(Text::CalendarValue, {words.Calendar(*suggestion.calendarType)}));
  const std::string text =
      words.Say(Text::SetValues, {Joined(values, TextOf(words.language, Text::ValueJoiner))});
  // A suggestion that was not verified is still shown, but wrapped in a text that says so.
  return suggestion.verified ? text : words.Say(Text::NotConfirmed, {text});
}

// What to do where it fails: the fix, strictly where the check is strict,
// or by hand; ask the administrator where a policy keeps the settings.
std::string NextStep(const Words& words) {
  const Diagnosis& diagnosis = words.diagnosis();
  if (diagnosis.overridesDisallowed) return words.Say(Text::AskAdministrator);
  return words.Say(diagnosis.strict ? Text::RunFixStrict : Text::RunFix);
}

// The outcome, the short date in force and, where it does not pass, why,
// what to set and what to do.
std::string OutcomeLine(const Words& words) {
  const Diagnosis& diagnosis = words.diagnosis();
  const bool readsAnotherDay = ReadsAnotherDay(diagnosis);
  const bool passes = Passes(diagnosis);
  // Strictly not: the window's answer, then why not.
  const bool strictly = !passes && diagnosis.outcome.kind == DialogKind::Information;
  // The clauses go in the order in which they are read: the short date, what is wrong, the
  // separator that fell back, what to set and what to do next.
  std::vector<std::string> clauses;
  // Only the reason of the order names the short date itself.
  if (readsAnotherDay || !(diagnosis.reasons & change::kOrder))
    clauses.push_back(words.Say(Text::ShortDateClause, {words.Quote(words.values().shortDate)}));
  // A date read as another day takes the place of the reasons; they are listed only when that is
  // not the case, and an empty list adds no clause, so no stray joiner appears.
  if (readsAnotherDay) {
    if (!strictly) clauses.push_back(ReadsAsText(words));  // else it leads the line
  } else if (const std::vector<std::string> reasons = Reasons(words); !reasons.empty()) {
    clauses.push_back(Joined(reasons, TextOf(words.language, Text::ReasonJoiner)));
  }
  if (diagnosis.separatorFellBack) clauses.push_back(FellBackText(words));
  if (diagnosis.suggestion) clauses.push_back(SetText(words, *diagnosis.suggestion));
  if (!passes) clauses.push_back(NextStep(words));
  const std::string joined = Joined(clauses, TextOf(words.language, Text::ClauseJoiner));
  if (strictly)
    return words.Say(Text::LastLineStrictly, {words.values().message, ReadsAsText(words), joined});
  // The two outcome words are passed in English whatever the language, because run.cpp looks for
  // them at the start of the last line of a child's report.
  return words.Say(Text::LastLine,
                   {passes ? "Information" : "Error", words.values().message, joined});
}

// Where the reader's text in its code page differs from the value in force.
std::string ReaderSees(const Words& words, const std::string& seen) {
  return words.Say(Text::ReaderSeesLine,
                   {Quoted(seen), std::to_string(words.diagnosis().format.codePage)});
}

// Writes members only, into an object that the caller has opened and will close. Values go in
// uncut and without the quoting used for the lines, since the writer is given them as strings of
// their own.
void WriteDiagnosisJson(JsonWriter& json, const CheckReport& report) {
  const Words words{report, Language::English};  // the same in every language
  const Diagnosis& diagnosis = report.diagnosis;
  const ReportValues& values = report.values;
  const LocaleFormat& format = diagnosis.format;
  json.StringMember("outcome",
                    diagnosis.outcome.kind == DialogKind::Information ? "Information" : "Error");
  json.BoolMember("passes", Passes(diagnosis));
  json.StringMember("message", values.message);
  json.Key("readsAs");
  // The key is always followed by a value, null where no day was read, so a reader of the JSON
  // finds the same members in either case.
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
  for (const std::string& reason : Reasons(words)) json.String(reason);
  json.EndArray();
  json.Key("suggestion");
  // Without a suggestion the function ends here, so a member added after this one would be missing
  // in that case; new members belong before this key.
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

// Gives the lines in a fixed order, from the settings through what the reader made of them to the
// reasons and the suggestion, with the outcome last. Run adds these after the lines of the action,
// so the outcome also ends the whole output.
std::vector<std::string> ReportLines(const CheckReport& report, Language language) {
  const Words words{report, language};
  const Diagnosis& diagnosis = report.diagnosis;
  const ReportValues& values = report.values;
  const LocaleFormat& format = diagnosis.format;
  std::vector<std::string> lines;
  lines.push_back(
      words.Say(Text::LocaleLine,
                {format.localeName.empty() ? words.Say(Text::LocaleUnnamed) : format.localeName,
                 Hex(format.localeId, 4)}));
  lines.push_back(words.Say(Text::ShortDateLine, {Quoted(values.shortDate)}));
  // Shown only where decoding the reader's bytes gives another text than the value in force, as
  // when the code page lacks one of its characters.
  if (values.readerShortDate != values.shortDate)
    lines.push_back(ReaderSees(words, values.readerShortDate));
  lines.push_back(words.Say(Text::DateSepLine, {Quoted(values.dateSep)}));
  if (values.readerDateSep != values.dateSep)
    lines.push_back(ReaderSees(words, values.readerDateSep));
  lines.push_back(words.Say(Text::CalendarLine, {words.Calendar(format.calendarType)}));
  lines.push_back(
      words.Say(Text::ReaderTakesLine, {Quoted(values.pattern), Quoted(values.readerSep)}));
  std::string read;
  // Another day is tested before any day, since readsAs is set in both cases and a plain "read as"
  // would hide that the day is wrong.
  if (ReadsAnotherDay(diagnosis))
    read = ReadsAsText(words);
  else if (diagnosis.readsAs)
    read = words.Say(Text::DateReadAs, {IsoDate(*diagnosis.readsAs)});
  else
    read = words.Say(Text::DateNotRead);
  lines.push_back(words.Say(Text::DateReadLine, {read}));
  if (diagnosis.separatorFellBack)
    lines.push_back(words.Say(Text::NoteLine, {FellBackText(words)}));
  for (const std::string& reason : Reasons(words))
    lines.push_back(words.Say(Text::ReasonLine, {reason}));
  if (diagnosis.suggestion) {
    std::string set = SetText(words, *diagnosis.suggestion);
    // This wraps a text that may already be marked as not confirmed, so both remarks can appear on
    // one line.
    if (diagnosis.suggestion->fallBack) set = words.Say(Text::NoSmallerChange, {set});
    lines.push_back(words.Say(Text::SuggestionLine, {set}));
  }
  // A second view of the same report, with the cut; the lines above quote their values whole.
  const Words cut{report, language, kLastLineValueLength};
  lines.push_back(OutcomeLine(cut));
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
