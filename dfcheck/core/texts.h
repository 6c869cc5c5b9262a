// Every text that dfcheck writes for people, one kind each, in English and
// in Traditional Chinese; the JSON is for scripts and stays the same in
// both. A text holds {0}, {1}, ... where its values go. What stays as typed
// in both languages: the names of registry values and options, and the
// leading word of the last line, Information or Error, as the window's
// dialogs are captioned.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace dfcheck {

enum class Language { English, TraditionalChinese };

enum class Text {
  // The check's lines.
  LocaleLine,
  LocaleUnnamed,
  ShortDateLine,
  ReaderSeesLine,
  DateSepLine,
  CalendarLine,
  ReaderTakesLine,
  DateReadLine,
  DateReadAs,
  DateNotRead,
  NoteLine,
  ReasonLine,
  SuggestionLine,
  NoSmallerChange,
  LastLine,
  LastLineStrictly,
  ClauseJoiner,
  ReasonJoiner,
  // Why it fails, what it reads as, what to set and do.
  MonthFirst,
  DayFirst,
  WeekdayFirst,
  NoField,
  EraPattern,
  SeparatorEmpty,
  SeparatorNotSlash,
  CalendarEra,
  PolicyKeeps,
  SeparatorFellBack,
  CalendarReadsAs,
  ShortDateReadsAs,
  CalendarNumbered,
  ShortDateClause,
  SetValues,
  CalendarValue,
  ValueJoiner,
  NotConfirmed,
  RunFix,
  RunFixStrict,
  AskAdministrator,
  // What an action did or would do.
  NothingToChange,
  WouldSet,
  SavedCopy,
  UpdatedCopy,
  ReplacedCopy,
  ReplacedOutdatedCopy,
  Set,
  Change,
  NotStored,
  Announced,
  AnnouncedLate,
  NothingSaved,
  UnfinishedCopy,
  FoundLegacyCopy,
  FoundCopy,
  FoundPendingCopy,
  FoundList,
  ListJoiner,
  Value,
  Restored,
  Removed,
  Kept,
  KeptWithShortDate,
  CopyRemoved,
  Unconfirmed,
  PressEnter,
  // Why dfcheck refused.
  RefusalLine,
  WouldRefuse,
  UnknownArgument,
  ArgumentGivenTwice,
  ArgumentsConflict,
  UnknownLanguage,
  ServiceAccount,
  NoProfile,
  LockBusy,
  LockFailed,
  PolicyLocked,
  CopyUnreadable,
  CopyInvalid,
  CopyForeign,
  Subkeys,
  MoreNames,
  StoredUnreadable,
  LocaleChanged,
  CopyOutdated,
  SaveFailed,
  CopyNotUpdated,
  WriteFailed,
  NotReadBack,
  CopyNotRemoved,
  PutBackNotNeeded,
  FixPutBack,
  FixPutBackAndCopyRemoved,
  FixPutBackFailed,
  UndoPutBack,
  UndoPutBackFailed,
  FailedValue,
  ValueNotReadBack,
  // What is wrong with a saved copy's value.
  ValueNotText,
  MarkMalformed,
  MarkMismatch,
  NameMalformed,
  LegacyMarkNotOne,
  LegacyAbsentUnknown,
  LegacySavedAndAbsent,
  LegacyNeither,
  // The system's failures that dfcheck words itself.
  NotText,
  AccountUnknown,
  TimedOut,
  BadReport,
  Exited,
  UnknownException,
  Usage,
};
inline constexpr int kTextCount = static_cast<int>(Text::Usage) + 1;

// The text in the language, each {n} replaced by the nth value.
//   Say(Language::English, Text::ReasonLine, {"x"}) == "Reason: x"
std::string Say(Language language, Text text, std::initializer_list<std::string_view> values = {});

// The text with its {n} as they stand, for the tests of every text.
std::string_view TextOf(Language language, Text text);

// The name of a Windows calendar by its iCalendarType number: 1
// "Gregorian" or "西曆"; a number that names no calendar gives "unknown".
std::string_view CalendarName(Language language, int calendarType);
// The number names a calendar that Windows defines.
bool IsKnownCalendar(int calendarType);

}  // namespace dfcheck
