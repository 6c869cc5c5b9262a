// Why the date check answers as it does under the user's locale, which day
// its text reads as, and which values would make it pass. Every answer comes
// from the check itself, run on the loaded records with settings changed,
// never from rules of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "check/date_check.h"
#include "platform/platform.h"
#include "settings/regional_settings.h"

namespace dfcheck {

// The settings a fix can change, as a set of bits.
namespace change {
inline constexpr unsigned kSeparator = 1;  // the date separator becomes "/"
inline constexpr unsigned kOrder = 2;      // the short date pattern reads year, month, day
inline constexpr unsigned kCalendar = 4;   // the calendar becomes the Gregorian one
}  // namespace change

// The user's format as the load read it. Texts are bytes in the locale's
// ANSI code page, as the locale gives them.
struct LocaleFormat {
  std::uint32_t localeId = 0;
  std::string localeName;      // "en-US"; empty when the locale does not say
  std::uint32_t codePage = 0;  // of the texts here
  std::string shortDate;       // the short date item
  std::string dateSep;         // the date separator item, which may be longer than one byte
  std::int32_t calendarType = 1;
  std::string datePattern;  // the pattern as the reader takes it
  char readerSep = '\0';    // the separator as the reader takes it
};

// Values for the user's locale; a value left out stays as it is.
struct Suggestion {
  std::optional<std::string> shortDate;  // ASCII
  std::optional<std::int32_t> calendarType;
  bool fallBack = false;  // no smaller change helped: yyyy/MM/dd and the Gregorian calendar
  bool verified = false;  // loaded from a locale that holds it, the check passes
};

struct Diagnosis {
  LocaleFormat format;
  DateCheckOutcome outcome{};
  // The day that the check's text reads as; nothing where it does not read.
  std::optional<CivilDate> readsAs;
  // Strict: only the text's own day passes, not one counted in an era.
  bool strict = false;
  // Information only because a separator too long for one byte fell back to "/".
  bool separatorFellBack = false;
  unsigned reasons = 0;                  // the changes that the suggestion makes
  std::optional<Suggestion> suggestion;  // where it does not pass
};

// The check answers Information, but its text reads as another day.
bool ReadsAnotherDay(const Diagnosis& diagnosis);
// Information and, when strict, the text's own day.
bool Passes(const Diagnosis& diagnosis);

// Diagnoses the records that a load through system gave; every trial runs on
// a copy of them, read through system. A suggestion is the smallest change
// that makes the check pass, strictly where asked.
Diagnosis Diagnose(platform::Platform& system, const TRegionalRecords& records, bool strict);

}  // namespace dfcheck
