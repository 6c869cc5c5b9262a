/*
 * Runs the date check and, where it does not pass, looks for the smallest set of changes that
 * would make it pass. Diagnose records the format, the outcome and the day read, then tries each
 * set twice: on a changed copy of the records, and through a full load from a locale that answers
 * with the suggested values. The first set to pass both becomes the suggestion, else a fixed one
 * is given. The trials use copies of the records and overridden answers, so the loaded records
 * stay as they are.
 */
#include "dfcheck/core/diagnosis.h"

#include <string>

#include "check/calendar.h"
#include "check/date_reader.h"
#include "dfcheck/core/locale_overrides.h"
#include "dfcheck/core/year_first_pattern.h"
#include "settings/calendars.h"
#include "settings/date_pattern_rewrite.h"
#include "settings/locale_facts.h"
#include "settings/locale_items.h"
#include "settings/regional_settings.h"
#include "settings/settings_load.h"

namespace dfcheck {
namespace {

// The day that the check's text reads as under records.
std::optional<CivilDate> DayRead(platform::Platform& system, const TRegionalRecords& records) {
  DateValue value;
  CivilDate day;
  // Nothing comes back both when the text cannot be read and when the value read is no civil day.
  if (!ReadCheckedText(system, records, value) || !CivilDateOf(value, day)) return std::nullopt;
  return day;
}

// The check's answer, or with strict the day it reads.
bool PassesCheck(platform::Platform& system, const TRegionalRecords& records, bool strict) {
  // An empty optional equals no day, so a text that cannot be read fails the strict comparison as
  // well.
  return strict ? DayRead(system, records) == kCheckedTextDay
                : DayRead(system, records).has_value();
}

// Gathers two views: shortDate, dateSep and calendarType as the thread's locale gives them, and
// datePattern and readerSep as the records hold them after loading. They can differ, and the
// diagnosis compares them.
LocaleFormat ReadFormat(platform::Platform& system, const TRegionalRecords& records) {
  const platform::LocaleId locale = system.GetThreadLocale();
  LocaleFormat format;
  format.localeId = records.SystemLocale.LocaleId;
  format.localeName = LocaleText(system, locale, platform::kLocaleName, "");
  format.codePage = LocaleCodePage(system, records.SystemLocale.LocaleId);
  format.shortDate = LocaleText(system, locale, locale_item::kShortDate, kFallbackShortDate);
  format.dateSep = LocaleText(system, locale, locale_item::kDateSep, {&kFallbackDateSep, 1});
  format.calendarType =
      LocaleNumber(system, locale, locale_item::kCalendarType, kCalendarGregorian);
  format.datePattern = records.RegionalSettings.DatePattern;
  format.readerSep = records.RegionalSettings.DateSep;
  return format;
}

// What a diagnosis asks of the locale and the loaded records.
struct Loaded {
  platform::Platform& system;
  const TRegionalRecords& records;
};

// The pattern as the load would rewrite it under another calendar type.
std::string RewrittenUnder(const Loaded& loaded, std::int32_t calendarType,
                           const std::string& pattern) {
  // The override answers for the calendar type alone, so the rewrite sees the trial's calendar.
  LocaleOverrides calendar(loaded.system);
  calendar.Answer(locale_item::kCalendarType, std::to_string(calendarType));
  return RewriteDatePattern(calendar, loaded.records, pattern);
}

// The check on a copy of the records with the changes made, everything else as loaded.
bool PassesWith(const Loaded& loaded, const LocaleFormat& format, unsigned changes, bool strict) {
  TRegionalRecords trial = loaded.records;
  if (changes & change::kSeparator) trial.RegionalSettings.DateSep = '/';
  // The loaded pattern depends on both the field order and the calendar, so a change of either
  // rewrites it from the short date. With kCalendar alone the user's own short date is rewritten
  // under the Gregorian calendar; with kOrder alone the year-first pattern is rewritten under the
  // user's calendar.
  if (changes & (change::kOrder | change::kCalendar)) {
    const std::string pattern = (changes & change::kOrder)
                                    ? YearFirstPattern(trial.LeadByteSet, format.shortDate)
                                    : format.shortDate;
    const std::int32_t calendar =
        (changes & change::kCalendar) ? kCalendarGregorian : format.calendarType;
    trial.RegionalSettings.DatePattern = RewrittenUnder(loaded, calendar, pattern);
  }
  return PassesCheck(loaded.system, trial, strict);
}

// The values that make the changes. The separator comes from the pattern
// that holds it: writing a short date sets the date separator to the
// pattern's own, here "/".
Suggestion SuggestionFor(const Loaded& loaded, const LocaleFormat& format, unsigned changes) {
  Suggestion suggestion;
  if (changes & (change::kSeparator | change::kOrder))
    suggestion.shortDate = YearFirstPattern(loaded.records.LeadByteSet, format.shortDate);
  if (changes & change::kCalendar) suggestion.calendarType = kCalendarGregorian;
  return suggestion;
}

// A full load from a locale that holds the suggestion, then the check.
bool PassesWhenLoaded(const Loaded& loaded, const Suggestion& suggestion, bool strict) {
  LocaleOverrides locale(loaded.system);
  // The separator is answered along with the short date, since overriding the pattern alone would
  // leave the locale's old separator in the trial.
  if (suggestion.shortDate) {
    locale.Answer(locale_item::kShortDate, *suggestion.shortDate);
    locale.Answer(locale_item::kDateSep, "/");
  }
  if (suggestion.calendarType)
    locale.Answer(locale_item::kCalendarType, std::to_string(*suggestion.calendarType));
  // The check also asks the overridden locale and not the real system, so the load and the check
  // see the same values.
  return PassesCheck(locale, RecordsLoadedFrom(locale, loaded.records), strict);
}

// Tells whether the check passes only because the reader uses "/" in place of a longer separator.
// With dateSep "- " and a reader on "/", the trial puts "-" in the records: if the check then
// fails, the answer is true. It makes sense only after a check that passed, which is when Diagnose
// calls it.
bool SeparatorFellBack(const Loaded& loaded, const LocaleFormat& format) {
  if (format.dateSep.size() < 2 || format.readerSep != '/') return false;
  TRegionalRecords trial = loaded.records;
  trial.RegionalSettings.DateSep = format.dateSep[0];
  return !PassesCheck(loaded.system, trial, false);
}

}  // namespace

// False where no day was read: a failed read is not another day.
bool ReadsAnotherDay(const Diagnosis& diagnosis) {
  return diagnosis.readsAs && *diagnosis.readsAs != kCheckedTextDay;
}

// Without strict the outcome alone decides; with it, an Information that rests on another day does
// not pass.
bool Passes(const Diagnosis& diagnosis) {
  return diagnosis.outcome.kind == DialogKind::Information &&
         !(diagnosis.strict && ReadsAnotherDay(diagnosis));
}

Diagnosis Diagnose(platform::Platform& system, const TRegionalRecords& records, bool strict) {
  const Loaded loaded{system, records};
  Diagnosis diagnosis;
  diagnosis.format = ReadFormat(system, records);
  diagnosis.outcome = CheckDateFormat(system, records);
  diagnosis.readsAs = DayRead(system, records);
  diagnosis.strict = strict;
  if (diagnosis.outcome.kind == DialogKind::Information)
    diagnosis.separatorFellBack = SeparatorFellBack(loaded, diagnosis.format);
  // A diagnosis that passes returns before a suggestion is set.
  if (Passes(diagnosis)) return diagnosis;

  // The smallest sets first: one change, then pairs, then all three.
  constexpr unsigned kTrials[] = {
      change::kSeparator,
      change::kOrder,
      change::kCalendar,
      change::kSeparator | change::kOrder,
      change::kSeparator | change::kCalendar,
      change::kOrder | change::kCalendar,
      change::kSeparator | change::kOrder | change::kCalendar,
  };
  for (const unsigned changes : kTrials) {
    // This asks whether the changes are enough in the records; the load below asks whether the
    // suggested values really bring them about. A set that fails either gives way to the next.
    if (!PassesWith(loaded, diagnosis.format, changes, strict)) continue;
    Suggestion suggestion = SuggestionFor(loaded, diagnosis.format, changes);
    if (!PassesWhenLoaded(loaded, suggestion, strict)) continue;
    suggestion.verified = true;
    diagnosis.reasons = changes;
    diagnosis.suggestion = suggestion;
    return diagnosis;
  }

  // No set passed both trials. The verified flag can be false here, so a reader of the suggestion
  // has to look at it.
  Suggestion fallBack;
  fallBack.shortDate = "yyyy/MM/dd";
  fallBack.calendarType = kCalendarGregorian;
  fallBack.fallBack = true;
  fallBack.verified = PassesWhenLoaded(loaded, fallBack, strict);
  const LocaleFormat& format = diagnosis.format;
  // With no passing set to name the reasons, they come from what differs from the expected format:
  // a reader on "-", a year-first pattern and calendar type 4 give kSeparator and kCalendar.
  if (format.readerSep != '/') diagnosis.reasons |= change::kSeparator;
  if (DateFieldOrderOf(format.datePattern) != DateFieldOrder::YearMonthDay)
    diagnosis.reasons |= change::kOrder;
  if (format.calendarType != kCalendarGregorian) diagnosis.reasons |= change::kCalendar;
  diagnosis.suggestion = fallBack;
  return diagnosis;
}

}  // namespace dfcheck
