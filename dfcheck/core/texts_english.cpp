// dfcheck's texts in English.
#include "dfcheck/core/texts_of_language.h"

namespace dfcheck {

std::string_view EnglishText(Text text) {
  switch (text) {
    case Text::LocaleLine: return "Locale: {0} (0x{1})";
    case Text::LocaleUnnamed: return "unnamed";
    case Text::ShortDateLine: return "Short date: {0}";
    case Text::ReaderSeesLine: return "Note: the reader sees {0} in code page {1}";
    case Text::DateSepLine: return "Date separator: {0}";
    case Text::CalendarLine: return "Calendar: {0}";
    case Text::ReaderTakesLine: return "The reader takes: pattern {0}, separator {1}";
    case Text::DateReadLine: return "Date read: {0}";
    case Text::DateReadAs: return "2017/01/01 as {0}";
    case Text::DateNotRead: return "2017/01/01 does not read";
    case Text::NoteLine: return "Note: {0}";
    case Text::ReasonLine: return "Reason: {0}";
    case Text::SuggestionLine: return "Suggestion: {0}";
    case Text::NoSmallerChange: return "{0} (no smaller change helps)";
    case Text::LastLine: return "{0}: {1} ({2})";
    case Text::LastLineStrictly: return "Error: {0}, but {1} ({2})";
    case Text::ClauseJoiner: return "; ";
    case Text::ReasonJoiner: return ", ";

    case Text::MonthFirst: return "short date {0} puts the month first";
    case Text::DayFirst: return "short date {0} puts the day first";
    case Text::WeekdayFirst:
      return "short date {0} puts the weekday first, which the reader takes for the day";
    case Text::NoField:
      return "short date {0} names no day, month or year, so the reader takes the month first";
    case Text::EraPattern: return "short date {0} counts the year in an era";
    case Text::SeparatorEmpty: return "the date separator is empty";
    case Text::SeparatorNotSlash: return "date separator {0} is not \"/\"";
    case Text::CalendarEra: return "calendar {0} counts the year in its era";
    case Text::PolicyKeeps:
      return "a policy of your organisation keeps these settings; ask your administrator";
    case Text::SeparatorFellBack:
      return "its separator {0} is {1} bytes in code page {2}, where the reader takes one byte; "
             "it takes \"/\" instead";
    case Text::CalendarReadsAs: return "calendar {0} reads 2017/01/01 as {1}";
    case Text::ShortDateReadsAs: return "the short date reads 2017/01/01 as {1}";
    case Text::CalendarNumbered: return "{0} ({1})";
    case Text::ShortDateClause: return "short date {0}";
    case Text::SetValues: return "set {0}";
    case Text::CalendarValue: return "calendar {0}";
    case Text::ValueJoiner: return " and ";
    case Text::NotConfirmed: return "{0}, which the check could not confirm";
    case Text::RunFix:
      return "run dfcheck --fix, or set it by hand in Control Panel > Region > Additional "
             "settings > Date";
    case Text::RunFixStrict:
      return "run dfcheck --fix --strict, or set it by hand in Control Panel > Region > "
             "Additional settings > Date";
    case Text::AskAdministrator: return "ask your administrator";

    case Text::NothingToChange: return "Nothing to change: the check answers Information.";
    case Text::WouldSet: return "Would set {0}";
    case Text::SavedCopy: return "Saved the earlier values under {0}.";
    case Text::UpdatedCopy:
      return "Updated the copy under {0}: {1} {2}, chosen since the last fix, replaces {3}.";
    case Text::ReplacedCopy:
      return "Replaced the copy under {0}, saved under {1}: the locale is {2} now, and its "
             "values are saved instead.";
    case Text::ReplacedOutdatedCopy:
      return "Replaced the copy under {0}: it records neither the locale nor what its fix set, "
             "and the format now fails the check, which that fix never left; so it was chosen "
             "since, and is saved instead.";
    case Text::Set: return "Set {0}";
    case Text::Change: return "{0} {1} -> {2}";
    case Text::NotStored: return "(not stored)";
    case Text::Announced: return "Told the running programs of the change.";
    case Text::AnnouncedLate:
      return "Told the running programs of the change; not all of them answered in time.";
    case Text::NothingSaved: return "Nothing to undo: {0} holds no saved values.";
    case Text::UnfinishedCopy:
      return "Nothing to undo: what was left under {0} is no whole copy, but part of one that "
             "a fix was saving or an undo removing when it ended, and no setting was changed "
             "after it; removed it.";
    case Text::FoundLegacyCopy: return "Found the copy that dfcheck 1.0.0 saved under {0}";
    case Text::FoundCopy: return "Found the copy under {0}, saved under {1}";
    case Text::FoundPendingCopy: return "{0}, of a fix that ended before it recorded what it set";
    case Text::FoundList: return "{0}: {1}.";
    case Text::ListJoiner: return ", ";
    case Text::Value: return "{0} {1}";
    case Text::Restored: return "Restored {0}";
    case Text::Removed: return "Removed {0} {1}: it was not stored before the fix.";
    case Text::Kept: return "Kept {0} {1}: changed since the fix (the fix set {2}; before it {3})";
    case Text::KeptWithShortDate:
      return "Kept {0} {1}: it goes with sShortDate {2}, chosen since the fix (before the fix {3})";
    case Text::CopyRemoved: return "Removed the saved copy under {0}.";
    case Text::Unconfirmed:
      return "Note: could not check in a new process ({0}), so the check below is this "
             "process's own, which may not show every change.";
    case Text::PressEnter: return "Press Enter to close this window.";

    case Text::RefusalLine: return "dfcheck: {0}";
    case Text::WouldRefuse: return "--fix would refuse: {0}";
    case Text::UnknownArgument: return "unknown argument: {0}";
    case Text::ArgumentGivenTwice: return "given twice: {0}";
    case Text::ArgumentsConflict: return "these arguments do not go together";
    case Text::UnknownLanguage: return "--lang takes zh-TW or en, not {0}";
    case Text::ServiceAccount:
      return "the regional settings belong to each user, and this runs as a service account. "
             "Run dfcheck as the signed-in user, in the user's session.";
    case Text::NoProfile:
      return "the regional settings belong to each user, and this account's own settings are "
             "not loaded. Run dfcheck as the signed-in user, in the user's session.";
    case Text::LockBusy:
      return "another dfcheck is changing these settings. Nothing was changed; run dfcheck "
             "again when it has ended.";
    case Text::LockFailed:
      return "could not take the lock on this account's settings: {0}. Nothing was changed.";
    case Text::PolicyLocked:
      return "a policy of your organisation keeps these settings; ask your administrator. "
             "Nothing was changed.";
    case Text::CopyUnreadable:
      return "could not read the saved copy under {0}: {1}. Nothing was changed.";
    case Text::CopyInvalid:
      return "the saved copy under {0} cannot be used: its value {1}. Nothing was changed. "
             "Delete the key {0} to forget the copy, or set the values by hand.";
    case Text::CopyForeign:
      return "{0} holds values that dfcheck does not write ({1}) and no copy that dfcheck "
             "completed, so dfcheck leaves it as it is. Nothing was changed.";
    case Text::Subkeys: return "subkeys";
    case Text::MoreNames: return "and {0} more";
    case Text::StoredUnreadable: return "could not read {0} value {1}: {2}. Nothing was changed.";
    case Text::LocaleChanged:
      return "the locale changed since the fix: the copy under {0} was saved under {1}, and "
             "the settings are {2}'s now. Nothing was restored, and the copy is kept: dfcheck "
             "--undo --force puts its values back all the same, and the next dfcheck --fix "
             "replaces it.";
    case Text::CopyOutdated:
      return "the saved copy under {0} records no locale, and the format now fails the check, "
             "which the fix that saved it never left: it was chosen since, perhaps with another "
             "locale. Nothing was restored, and the copy is kept: dfcheck --undo --force puts "
             "its values back all the same, and the next dfcheck --fix saves the format now "
             "instead.";
    case Text::SaveFailed:
      return "could not save the earlier values under {0}: {1}. Nothing was changed.";
    case Text::CopyNotUpdated:
      return "could not write to the saved copy under {0}: {1}. Nothing was changed.";
    case Text::WriteFailed: return "could not set {0}: {1}{2}";
    case Text::NotReadBack: return "{0} did not read back as written{1}";
    case Text::CopyNotRemoved: return "could not remove the saved copy under {0}: {1}{2}";
    case Text::PutBackNotNeeded: return ".";
    case Text::FixPutBack: return ". The earlier values are back.";
    case Text::FixPutBackAndCopyRemoved:
      return ". The earlier values are back, and the copy saved by this run is removed.";
    case Text::FixPutBackFailed:
      return "; putting the earlier values back failed too: {0}. The saved copy under {1} is "
             "kept: dfcheck --undo puts the values before the fix back.";
    case Text::UndoPutBack:
      return ". The values that the undo had changed are back as they were, and the saved "
             "copy is kept.";
    case Text::UndoPutBackFailed:
      return "; putting back the values from before the undo failed too: {0}.";
    case Text::FailedValue: return "{0}: {1}";
    case Text::ValueNotReadBack: return "{0} did not read back as written";

    case Text::ValueNotText: return "{0} is not text";
    case Text::MarkMalformed: return "{0} is not a mark that dfcheck writes";
    case Text::MarkMismatch: return "{0} does not match the values it marks";
    case Text::NameMalformed: return "{0} is not a name that dfcheck writes";
    case Text::LegacyMarkNotOne: return "{0} is not \"1\"";
    case Text::LegacyAbsentUnknown: return "{0} names a value that dfcheck does not save";
    case Text::LegacySavedAndAbsent: return "{0} is saved and also listed as absent";
    case Text::LegacyNeither: return "{0} is neither saved nor listed as absent";

    case Text::NotText: return "it is not text";
    case Text::AccountUnknown: return "could not tell the account";
    case Text::TimedOut: return "it did not end within {0} s";
    case Text::BadReport: return "its report was not the check's";
    case Text::Exited: return "it exited {0}";
    case Text::UnknownException: return "unknown exception";
    case Text::Usage:
      return "Usage: dfcheck [--json] [--utf8] [--strict] [--lang zh-TW | --lang en] [--pause]\n"
             "               [--fix [--dry-run] | --dry-run | --undo [--force]]\n"
             "       dfcheck --help | /? | --version\n"
             "Checks that the regional settings of the signed-in user read dates written\n"
             "yyyy/mm/dd, as the DateFormatCheck window does: they do where the short date\n"
             "names the year first and the date separator is \"/\" (or a separator of more\n"
             "than one byte, which falls back to \"/\"), unless the calendar counts years in\n"
             "an era that the year does not fit.\n"
             "  (none)     check; the last line tells the outcome and, on Error, what to do\n"
             "  --fix      set the suggested values for this user and check again\n"
             "  --dry-run  show what --fix would set, and set nothing\n"
             "  --undo     put back what --fix changed, where the user has not changed it since\n"
             "  --force    with --undo: put back every saved value, whatever changed since\n"
             "  --json     write one line of JSON instead of text\n"
             "  --utf8     write UTF-8 when the output is redirected\n"
             "  --strict   exit 1 also where 2017/01/01 reads as a year of an era, as under\n"
             "             the Taiwan (4) and Japanese (3) calendars; with --fix, set the\n"
             "             Gregorian calendar too\n"
             "  --lang     the language of the text, zh-TW or en; the JSON is the same in both\n"
             "  --pause    wait for Enter at the end, as a shortcut's window must\n"
             "Exit code, for every action: 0 the check passes when dfcheck ends, 1 it does\n"
             "  not, 2 dfcheck could not do what was asked and changed nothing.\n";
  }
  return {};
}

}  // namespace dfcheck
