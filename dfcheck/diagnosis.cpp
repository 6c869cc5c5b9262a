#include "dfcheck/diagnosis.h"

#include <string>

#include "check/calendar.h"
#include "check/date_reader.h"
#include "dfcheck/locale_overrides.h"
#include "dfcheck/year_first_pattern.h"
#include "settings/calendars.h"
#include "settings/date_pattern_rewrite.h"
#include "settings/locale_facts.h"
#include "settings/locale_items.h"
#include "settings/regional_settings.h"
#include "settings/settings_load.h"

namespace {

using platform::kLocaleName;  // LOCALE_SNAME

// Puts the records back as they were, whatever a trial did to them.
class KeptRecords {
 public:
  KeptRecords() : settings_(RegionalSettings), locale_(SystemLocale), leadBytes_(LeadByteSet) {}
  ~KeptRecords() {
    RegionalSettings = settings_;
    SystemLocale = locale_;
    LeadByteSet = leadBytes_;
  }
  KeptRecords(const KeptRecords&) = delete;
  KeptRecords& operator=(const KeptRecords&) = delete;

 private:
  TRegionalSettings settings_;
  TSystemLocale locale_;
  TLeadByteSet leadBytes_;
};

// The day that the check's text reads as.
std::optional<CivilDate> DayRead() {
  DateValue value;
  CivilDate day;
  if (!ReadCheckedText(value) || !CivilDateOf(value, day)) return std::nullopt;
  return day;
}

bool PassesStrictly() { return DayRead() == kCheckedTextDay; }

// The check's answer, or with strict the day it reads.
bool PassesCheck(bool strict) { return strict ? PassesStrictly() : DayRead().has_value(); }

LocaleFormat ReadFormat() {
  const platform::LocaleId locale = platform::Current().GetThreadLocale();
  LocaleFormat format;
  format.localeId = SystemLocale.LocaleId;
  format.localeName = LocaleText(locale, kLocaleName, "");
  format.codePage = LocaleCodePage(SystemLocale.LocaleId);
  format.shortDate = LocaleText(locale, locale_item::kShortDate, "m/d/yy");
  format.dateSep = LocaleText(locale, locale_item::kDateSep, "/");
  format.calendarType = LocaleNumber(locale, locale_item::kCalendarType, kCalendarGregorian);
  format.datePattern = RegionalSettings.DatePattern;
  format.readerSep = RegionalSettings.DateSep;
  return format;
}

// The pattern as the load would rewrite it under another calendar type.
std::string RewrittenUnder(std::int32_t calendarType, const std::string& pattern) {
  LocaleOverrides calendar;
  calendar.Answer(locale_item::kCalendarType, std::to_string(calendarType));
  return RewriteDatePattern(pattern);
}

// The check on the records with the changes made, everything else as loaded.
bool PassesWith(const LocaleFormat& format, unsigned changes, bool strict) {
  KeptRecords kept;
  if (changes & change::kSeparator) RegionalSettings.DateSep = '/';
  if (changes & (change::kOrder | change::kCalendar)) {
    const std::string pattern =
        (changes & change::kOrder) ? YearFirstPattern(format.shortDate) : format.shortDate;
    const std::int32_t calendar =
        (changes & change::kCalendar) ? kCalendarGregorian : format.calendarType;
    RegionalSettings.DatePattern = RewrittenUnder(calendar, pattern);
  }
  return PassesCheck(strict);
}

// The values that make the changes. The separator comes from the pattern
// that holds it: writing a short date sets the date separator to the
// pattern's own, here "/".
Suggestion SuggestionFor(const LocaleFormat& format, unsigned changes) {
  Suggestion suggestion;
  if (changes & (change::kSeparator | change::kOrder))
    suggestion.shortDate = YearFirstPattern(format.shortDate);
  if (changes & change::kCalendar) suggestion.calendarType = kCalendarGregorian;
  return suggestion;
}

// A full load from a locale that holds the suggestion, then the check.
bool PassesWhenLoaded(const Suggestion& suggestion, bool strict) {
  KeptRecords kept;
  LocaleOverrides locale;
  if (suggestion.shortDate) {
    locale.Answer(locale_item::kShortDate, *suggestion.shortDate);
    locale.Answer(locale_item::kDateSep, "/");
  }
  if (suggestion.calendarType)
    locale.Answer(locale_item::kCalendarType, std::to_string(*suggestion.calendarType));
  LoadRegionalSettings();
  return PassesCheck(strict);
}

bool SeparatorFellBack(const LocaleFormat& format) {
  if (format.dateSep.size() < 2 || format.readerSep != '/') return false;
  KeptRecords kept;
  RegionalSettings.DateSep = format.dateSep[0];
  return !PassesCheck(false);
}

}  // namespace

bool ReadsAnotherDay(const Diagnosis& diagnosis) {
  return diagnosis.readsAs && *diagnosis.readsAs != kCheckedTextDay;
}

bool Passes(const Diagnosis& diagnosis) {
  return diagnosis.outcome.kind == DialogKind::Information &&
         !(diagnosis.strict && ReadsAnotherDay(diagnosis));
}

Diagnosis Diagnose(bool strict) {
  Diagnosis diagnosis;
  diagnosis.format = ReadFormat();
  diagnosis.outcome = CheckDateFormat();
  diagnosis.readsAs = DayRead();
  diagnosis.strict = strict;
  if (diagnosis.outcome.kind == DialogKind::Information)
    diagnosis.separatorFellBack = SeparatorFellBack(diagnosis.format);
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
    if (!PassesWith(diagnosis.format, changes, strict)) continue;
    Suggestion suggestion = SuggestionFor(diagnosis.format, changes);
    if (!PassesWhenLoaded(suggestion, strict)) continue;
    suggestion.verified = true;
    diagnosis.reasons = changes;
    diagnosis.suggestion = suggestion;
    return diagnosis;
  }

  Suggestion fallBack;
  fallBack.shortDate = "yyyy/MM/dd";
  fallBack.calendarType = kCalendarGregorian;
  fallBack.fallBack = true;
  fallBack.verified = PassesWhenLoaded(fallBack, strict);
  const LocaleFormat& format = diagnosis.format;
  if (format.readerSep != '/') diagnosis.reasons |= change::kSeparator;
  if (DateFieldOrderOf(format.datePattern) != DateFieldOrder::YearMonthDay)
    diagnosis.reasons |= change::kOrder;
  if (format.calendarType != kCalendarGregorian) diagnosis.reasons |= change::kCalendar;
  diagnosis.suggestion = fallBack;
  return diagnosis;
}
