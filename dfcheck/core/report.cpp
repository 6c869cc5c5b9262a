#include "dfcheck/core/report.h"

#include <algorithm>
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

// The user's texts in UTF-8: the values in force as the locale service has
// them, and the texts that the reader got in the locale's code page.
struct Texts {
  std::string message, shortDate, dateSep, readerShortDate, readerDateSep, pattern, readerSep;
};

Texts Decoded(const Diagnosis& diagnosis, LocaleValues& locale) {
  const LocaleFormat& format = diagnosis.format;
  Texts texts;
  texts.message = locale.Decode(diagnosis.outcome.message, kTraditionalChineseCodePage);
  texts.readerShortDate = locale.Decode(format.shortDate, format.codePage);
  texts.readerDateSep = locale.Decode(format.dateSep, format.codePage);
  texts.shortDate = locale.LocaleValue(UserItem::ShortDate).value_or(texts.readerShortDate);
  texts.dateSep = locale.LocaleValue(UserItem::DateSep).value_or(texts.readerDateSep);
  texts.pattern = locale.Decode(format.datePattern, format.codePage);
  if (format.readerSep != '\0')
    texts.readerSep = locale.Decode(std::string(1, format.readerSep), format.codePage);
  return texts;
}

std::string CalendarText(std::int32_t calendarType) {
  return std::to_string(calendarType) + " (" + std::string(CalendarName(calendarType)) + ")";
}

// The first of the letters that name a field is the d of a weekday (ddd,
// dddd), which the reader takes for the day.
bool BeginsWithWeekday(const std::string& pattern) {
  const std::size_t first = pattern.find_first_of("dDeEmMyY");
  if (first == std::string::npos || FoldCase(pattern[first]) != 'd') return false;
  std::size_t end = first;
  while (end < pattern.size() && FoldCase(pattern[end]) == 'd') ++end;
  return end - first >= 3;
}

std::string OrderReason(const Diagnosis& diagnosis, const Texts& texts, std::size_t limit) {
  const std::string shortDate = "short date " + Quoted(texts.shortDate, limit);
  const std::optional<DateFieldOrder> order = FieldOrderNamedBy(diagnosis.format.datePattern);
  if (!order)
    return shortDate + " names no day, month or year, so the reader takes the month first";
  switch (*order) {
    case DateFieldOrder::MonthDayYear: return shortDate + " puts the month first";
    case DateFieldOrder::DayMonthYear:
      if (BeginsWithWeekday(diagnosis.format.datePattern))
        return shortDate + " puts the weekday first, which the reader takes for the day";
      return shortDate + " puts the day first";
    case DateFieldOrder::YearMonthDay: break;
  }
  // Read year first, it can only fail by its era: the suggestion's "y" counts no era.
  return shortDate + " counts the year in an era";
}

// Each value quoted cut after limit characters.
std::vector<std::string> Reasons(const Diagnosis& diagnosis, const Texts& texts,
                                 std::size_t limit = kAllOfIt) {
  std::vector<std::string> reasons;
  if (diagnosis.reasons & change::kOrder) reasons.push_back(OrderReason(diagnosis, texts, limit));
  if (diagnosis.reasons & change::kSeparator)
    reasons.push_back(texts.dateSep.empty()
                          ? "the date separator is empty"
                          : "date separator " + Quoted(texts.dateSep, limit) + " is not \"/\"");
  if (diagnosis.reasons & change::kCalendar)
    reasons.push_back("calendar " + CalendarText(diagnosis.format.calendarType) +
                      " counts the year in its era");
  if (diagnosis.overridesDisallowed)
    reasons.push_back("a policy of your organisation keeps these settings; ask your administrator");
  return reasons;
}

std::string Joined(const std::vector<std::string>& parts, std::string_view between) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += between;
    text += part;
  }
  return text;
}

std::string FellBackText(const Diagnosis& diagnosis, const Texts& texts,
                         std::size_t limit = kAllOfIt) {
  const LocaleFormat& format = diagnosis.format;
  return "its separator " + Quoted(texts.dateSep, limit) + " is " +
         std::to_string(format.dateSep.size()) + " bytes in code page " +
         std::to_string(format.codePage) +
         ", where the reader takes one byte; it takes \"/\" instead";
}

// Where the reader's text in its code page differs from the value in force.
std::optional<std::string> ReaderSeesText(const std::string& inForce, const std::string& seen,
                                          std::uint32_t codePage) {
  if (seen == inForce) return std::nullopt;
  return "Note: the reader sees " + Quoted(seen) + " in code page " + std::to_string(codePage);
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
std::string ReadsAsText(const Diagnosis& diagnosis) {
  const std::int32_t calendar = diagnosis.format.calendarType;
  const std::string reader =
      IsEraCalendar(calendar) ? "calendar " + CalendarText(calendar) : "the short date";
  return reader + " reads " + std::string(kCheckedText) + " as " + IsoDate(*diagnosis.readsAs);
}

// The outcome, the short date in force and, where it does not pass, why and
// what to set.
std::string OutcomeLine(const Diagnosis& diagnosis, const Texts& texts) {
  const std::size_t limit = kLastLineValueLength;
  const bool readsAnotherDay = ReadsAnotherDay(diagnosis);
  std::vector<std::string> clauses;
  // Only the reason of the order names the short date itself.
  if (readsAnotherDay || !(diagnosis.reasons & change::kOrder))
    clauses.push_back("short date " + Quoted(texts.shortDate, limit));
  if (readsAnotherDay) {
    clauses.push_back(ReadsAsText(diagnosis));
  } else if (const std::vector<std::string> reasons = Reasons(diagnosis, texts, limit);
             !reasons.empty()) {
    clauses.push_back(Joined(reasons, ", "));
  }
  if (diagnosis.separatorFellBack) clauses.push_back(FellBackText(diagnosis, texts, limit));
  if (diagnosis.suggestion) clauses.push_back(SetText(*diagnosis.suggestion));
  if (Passes(diagnosis))
    return "Information: " + texts.message + " (" + Joined(clauses, "; ") + ")";
  if (diagnosis.outcome.kind == DialogKind::Error)
    return "Error: " + texts.message + " (" + Joined(clauses, "; ") + ")";
  // Strictly not: the window's answer, and then why not.
  clauses.erase(std::find(clauses.begin(), clauses.end(), ReadsAsText(diagnosis)));
  return "Error: " + texts.message + ", but " + ReadsAsText(diagnosis) + " (" +
         Joined(clauses, "; ") + ")";
}

}  // namespace

std::string SetText(const Suggestion& suggestion) {
  std::vector<std::string> values;
  if (suggestion.shortDate) values.push_back(Quoted(*suggestion.shortDate));
  if (suggestion.calendarType)
    values.push_back("calendar " + CalendarText(*suggestion.calendarType));
  std::string text = "set " + Joined(values, " and ");
  if (!suggestion.verified) text += ", which the check could not confirm";
  return text;
}

std::vector<std::string> ReportLines(const Diagnosis& diagnosis, LocaleValues& locale) {
  const Texts texts = Decoded(diagnosis, locale);
  const LocaleFormat& format = diagnosis.format;
  std::vector<std::string> lines;
  lines.push_back("Locale: " + (format.localeName.empty() ? "unnamed" : format.localeName) +
                  " (0x" + Hex(format.localeId, 4) + ")");
  lines.push_back("Short date: " + Quoted(texts.shortDate));
  if (const auto note = ReaderSeesText(texts.shortDate, texts.readerShortDate, format.codePage))
    lines.push_back(*note);
  lines.push_back("Date separator: " + Quoted(texts.dateSep));
  if (const auto note = ReaderSeesText(texts.dateSep, texts.readerDateSep, format.codePage))
    lines.push_back(*note);
  lines.push_back("Calendar: " + CalendarText(format.calendarType));
  lines.push_back("The reader takes: pattern " + Quoted(texts.pattern) + ", separator " +
                  Quoted(texts.readerSep));
  if (ReadsAnotherDay(diagnosis))
    lines.push_back("Date read: " + ReadsAsText(diagnosis));
  else if (diagnosis.readsAs)
    lines.push_back("Date read: " + std::string(kCheckedText) + " as " +
                    IsoDate(*diagnosis.readsAs));
  else
    lines.push_back("Date read: " + std::string(kCheckedText) + " does not read");
  if (diagnosis.separatorFellBack) lines.push_back("Note: " + FellBackText(diagnosis, texts));
  for (const std::string& reason : Reasons(diagnosis, texts)) lines.push_back("Reason: " + reason);
  if (diagnosis.suggestion) {
    std::string line = "Suggestion: " + SetText(*diagnosis.suggestion);
    if (diagnosis.suggestion->fallBack) line += " (no smaller change helps)";
    lines.push_back(line);
  }
  lines.push_back(OutcomeLine(diagnosis, texts));
  return lines;
}

namespace {

void WriteDiagnosisJson(JsonWriter& json, const Diagnosis& diagnosis, LocaleValues& locale) {
  const Texts texts = Decoded(diagnosis, locale);
  const LocaleFormat& format = diagnosis.format;
  json.StringMember("outcome",
                    diagnosis.outcome.kind == DialogKind::Information ? "Information" : "Error");
  json.BoolMember("passes", Passes(diagnosis));
  json.StringMember("message", texts.message);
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
  json.StringMember("shortDate", texts.shortDate);
  json.StringMember("separator", texts.dateSep);
  json.Key("calendar");
  json.BeginObject();
  json.NumberMember("type", format.calendarType);
  json.StringMember("name", CalendarName(format.calendarType));
  json.EndObject();
  json.Key("reader");
  json.BeginObject();
  json.NumberMember("codePage", format.codePage);
  json.StringMember("shortDate", texts.readerShortDate);
  json.StringMember("pattern", texts.pattern);
  json.StringMember("separator", texts.readerSep);
  json.EndObject();
  json.BoolMember("separatorFellBack", diagnosis.separatorFellBack);
  json.BoolMember("overridesDisallowed", diagnosis.overridesDisallowed);
  json.Key("reasons");
  json.BeginArray();
  for (const std::string& reason : Reasons(diagnosis, texts)) json.String(reason);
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

std::string DiagnosisJsonMembers(const Diagnosis& diagnosis, LocaleValues& locale) {
  JsonWriter json;
  json.BeginObject();
  WriteDiagnosisJson(json, diagnosis, locale);
  json.EndObject();
  const std::string& object = json.Text();
  return object.substr(1, object.size() - 2);
}

}  // namespace dfcheck
