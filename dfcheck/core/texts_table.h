// The table of dfcheck's texts for people: one row each, English and
// Traditional Chinese side by side. See texts.h for how to add one.
#pragma once

#include <string_view>

namespace dfcheck {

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
  CopyLeftOver,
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

struct TextRow {
  Text text;
  std::string_view english, chinese;
};

// In the order of `Text`; the holes, {name}, are the same in both languages.
inline constexpr TextRow kTexts[] = {
    // The check's lines.
    {Text::LocaleLine, "Locale: {name} (0x{id})", "地區設定：{name}（0x{id}）"},
    {Text::LocaleUnnamed, "unnamed", "未命名"},
    {Text::ShortDateLine, "Short date: {shortDate}", "簡短日期：{shortDate}"},
    {Text::ReaderSeesLine, "Note: the reader sees {seen} in code page {codePage}",
     "注意：在字碼頁 {codePage} 中，程式看到的是 {seen}"},
    {Text::DateSepLine, "Date separator: {separator}", "日期分隔符號：{separator}"},
    {Text::CalendarLine, "Calendar: {calendar}", "曆法：{calendar}"},
    {Text::ReaderTakesLine, "The reader takes: pattern {pattern}, separator {separator}",
     "程式讀日期時採用：格式 {pattern}，分隔符號 {separator}"},
    {Text::DateReadLine, "Date read: {read}", "讀到的日期：{read}"},
    {Text::DateReadAs, "2017/01/01 as {day}", "2017/01/01 讀成 {day}"},
    {Text::DateNotRead, "2017/01/01 does not read", "2017/01/01 讀不出來"},
    {Text::NoteLine, "Note: {note}", "注意：{note}"},
    {Text::ReasonLine, "Reason: {reason}", "原因：{reason}"},
    {Text::SuggestionLine, "Suggestion: {suggestion}", "建議：{suggestion}"},
    {Text::NoSmallerChange, "{set} (no smaller change helps)", "{set}（沒有更小的修改能解決）"},
    {Text::LastLine, "{outcome}: {message} ({clauses})", "{outcome}: {message}（{clauses}）"},
    {Text::LastLineStrictly, "Error: {message}, but {readsAs} ({clauses})",
     "Error: {message}，但{readsAs}（{clauses}）"},
    {Text::ClauseJoiner, "; ", "；"},
    {Text::ReasonJoiner, ", ", "，"},
    // Why it fails, what it reads as, what to set and do.
    {Text::MonthFirst, "short date {shortDate} puts the month first",
     "簡短日期 {shortDate} 把月放在最前面"},
    {Text::DayFirst, "short date {shortDate} puts the day first",
     "簡短日期 {shortDate} 把日放在最前面"},
    {Text::WeekdayFirst,
     "short date {shortDate} puts the weekday first, which the reader takes for the day",
     "簡短日期 {shortDate} 把星期放在最前面，程式會把它當成日"},
    {Text::NoField,
     "short date {shortDate} names no day, month or year, so the reader takes the month first",
     "簡短日期 {shortDate} 裡沒有日、月、年，程式會把第一個數字當成月"},
    {Text::EraPattern, "short date {shortDate} counts the year in an era",
     "簡短日期 {shortDate} 以年號紀年"},
    {Text::SeparatorEmpty, "the date separator is empty", "日期分隔符號是空的"},
    {Text::SeparatorNotSlash, "date separator {separator} is not \"/\"",
     "日期分隔符號 {separator} 不是「/」"},
    {Text::CalendarEra, "calendar {calendar} counts the year in its era",
     "曆法 {calendar} 以年號紀年"},
    {Text::PolicyKeeps,
     "a policy of your organisation keeps these settings; ask your administrator",
     "貴單位的原則鎖定了這些設定，請洽系統管理員"},
    {Text::SeparatorFellBack,
     "its separator {separator} is {bytes} bytes in code page {codePage}, where the reader takes "
     "one byte; "
     "it takes \"/\" instead",
     "它的分隔符號 {separator} 在字碼頁 {codePage} 中佔 {bytes} "
     "個位元組，程式只取一個位元組，所以改用「/」"},
    {Text::CalendarReadsAs, "calendar {calendar} reads 2017/01/01 as {day}",
     "曆法 {calendar} 把 2017/01/01 讀成 {day}"},
    {Text::ShortDateReadsAs, "the short date reads 2017/01/01 as {day}",
     "簡短日期把 2017/01/01 讀成 {day}"},
    {Text::CalendarNumbered, "{number} ({name})", "{number}（{name}）"},
    {Text::ShortDateClause, "short date {shortDate}", "簡短日期 {shortDate}"},
    {Text::SetValues, "set {values}", "請設定 {values}"},
    {Text::CalendarValue, "calendar {calendar}", "曆法 {calendar}"},
    {Text::ValueJoiner, " and ", "和"},
    {Text::NotConfirmed, "{set}, which the check could not confirm",
     "{set}（檢查無法確認這樣就能讀）"},
    {Text::RunFix,
     "run dfcheck --fix, or set it by hand in Control Panel > Region > Additional "
     "settings > Date",
     "可執行 dfcheck --fix，或到「控制台 > 地區 > 其他設定 > 日期」自行設定"},
    {Text::RunFixStrict,
     "run dfcheck --fix --strict, or set it by hand in Control Panel > Region > "
     "Additional settings > Date",
     "可執行 dfcheck --fix --strict，或到「控制台 > 地區 > 其他設定 > 日期」自行設定"},
    {Text::AskAdministrator, "ask your administrator", "請洽系統管理員"},
    // What an action did or would do.
    {Text::NothingToChange, "Nothing to change: the check answers Information.",
     "不需要修改：檢查已經通過。"},
    {Text::WouldSet, "Would set {change}", "將設定 {change}"},
    {Text::SavedCopy, "Saved the earlier values under {key}.", "已把原來的值保存在 {key}。"},
    {Text::UpdatedCopy,
     "Updated the copy under {key}: {setting} {now}, chosen since the last fix, replaces {was}.",
     "已更新 {key} 中保存的值：{setting} 改存您在上次修正後自己選的 {now}，取代 {was}。"},
    {Text::ReplacedCopy,
     "Replaced the copy under {key}, saved under {then}: the locale is {now} now, and its "
     "values are saved instead.",
     "{key} 中保存的是在地區設定 {then} 下的值；現在的地區設定是 {now}，已改存它的值。"},
    {Text::ReplacedOutdatedCopy,
     "Replaced the copy under {key}: it records neither the locale nor what its fix set, and "
     "the format now fails the check, which that fix never left; so it was chosen since, and "
     "is saved instead.",
     "已換掉保存在 {key} 的值：它沒有記下地區設定，也沒有記下修正設定的值，而現在的格式無法"
     "通過檢查，那次修正不會留下這樣的格式，所以這是之後才選的；已改存現在的值。"},
    {Text::Set, "Set {change}", "已設定 {change}"},
    {Text::Change, "{setting} {from} -> {to}", "{setting} {from} -> {to}"},
    {Text::NotStored, "(not stored)", "（未儲存）"},
    {Text::Announced, "Told the running programs of the change.",
     "已通知執行中的程式：設定已變更。"},
    {Text::AnnouncedLate,
     "Told the running programs of the change; not all of them answered in time.",
     "已通知執行中的程式：設定已變更；有些程式沒有及時回應。"},
    {Text::NothingSaved, "Nothing to undo: {key} holds no saved values.",
     "沒有可以還原的：{key} 中沒有保存的值。"},
    {Text::UnfinishedCopy,
     "Nothing to undo: what was left under {key} is no whole copy, but part of one that "
     "a fix was saving or an undo removing when it ended, and no setting was changed "
     "after it.",
     "沒有可以還原的：{key} 中留下的不是完整保存的值，而是修正在保存、或還原在刪除時中斷"
     "所留下的一部分，之後沒有改過任何設定。"},
    {Text::FoundLegacyCopy, "Found the copy that dfcheck 1.0.0 saved under {key}",
     "找到 dfcheck 1.0.0 保存在 {key} 的值"},
    {Text::FoundCopy, "Found the copy under {key}, saved under {locale}",
     "找到保存在 {key} 的值，保存時的地區設定是 {locale}"},
    {Text::FoundPendingCopy, "{found}, of a fix that ended before it recorded what it left",
     "{found}，保存它的修正在記下修正後的值之前就中斷了"},
    {Text::FoundList, "{found}: {values}.", "{found}：{values}。"},
    {Text::ListJoiner, ", ", "，"},
    {Text::Value, "{setting} {value}", "{setting} {value}"},
    {Text::Restored, "Restored {change}", "已還原 {change}"},
    {Text::Removed, "Removed {setting} {value}: it was not stored before the fix.",
     "已刪除 {setting} {value}：修正之前沒有這個值。"},
    {Text::Kept,
     "Kept {setting} {now}: changed since the fix (the fix set {fixSet}; before it {before})",
     "保留 {setting} {now}：修正後已經改過（修正設定的是 {fixSet}，修正前是 {before}）"},
    {Text::KeptWithShortDate,
     "Kept {setting} {now}: it goes with sShortDate {shortDate}, chosen since the fix (before "
     "the fix {before})",
     "保留 {setting} {now}：它與修正後選的簡短日期（sShortDate）{shortDate} 相符（修正前是 "
     "{before}）"},
    {Text::CopyRemoved, "Removed the saved copy under {key}.", "已刪除保存在 {key} 的值。"},
    {Text::CopyLeftOver,
     "Could not remove all of the saved copy under {key}: {names} are still there. Without "
     "the copy's mark they are no copy; dfcheck --undo removes them.",
     "無法刪除保存在 {key} 的全部值：{names} 還在。少了完整保存的標記，它們已不算保存的值；"
     "dfcheck --undo 會把它們刪除。"},
    {Text::Unconfirmed,
     "Note: could not check in a new process ({failure}), so the check below is this "
     "process's own, which may not show every change.",
     "注意：無法在新的處理程序中檢查（{failure}），以下是這個處理程序自己的檢查結果，"
     "可能沒有反映所有變更。"},
    {Text::PressEnter, "Press Enter to close this window.", "按 Enter 鍵關閉此視窗。"},
    // Why dfcheck refused.
    {Text::RefusalLine, "dfcheck: {why}", "dfcheck: {why}"},
    {Text::WouldRefuse, "--fix would refuse: {why}", "--fix 會拒絕執行：{why}"},
    {Text::UnknownArgument, "unknown argument: {argument}", "無法辨識的參數：{argument}"},
    {Text::ArgumentGivenTwice, "given twice: {argument}", "參數重複：{argument}"},
    {Text::ArgumentsConflict, "these arguments do not go together", "這些參數不能一起使用"},
    {Text::UnknownLanguage, "--lang takes zh-TW or en, not {language}",
     "--lang 只能是 zh-TW 或 en，不能是 {language}"},
    {Text::ServiceAccount,
     "the regional settings belong to each user, and this runs as a service account. "
     "Run dfcheck as the signed-in user, in the user's session.",
     "地區設定屬於每個使用者，而現在是以服務帳戶執行。請以登入的使用者身分，在該使用者的"
     "工作階段中執行 dfcheck。"},
    {Text::NoProfile,
     "the regional settings belong to each user, and this account's own settings are "
     "not loaded. Run dfcheck as the signed-in user, in the user's session.",
     "地區設定屬於每個使用者，而這個帳戶自己的設定沒有載入。請以登入的使用者身分，在該"
     "使用者的工作階段中執行 dfcheck。"},
    {Text::LockBusy,
     "another dfcheck is changing these settings. Nothing was changed; run dfcheck "
     "again when it has ended.",
     "另一個 dfcheck 正在修改這些設定。沒有做任何修改；請等它結束後再執行 dfcheck。"},
    {Text::LockFailed,
     "could not take the lock on this account's settings: {failure}. Nothing was changed.",
     "無法鎖定這個帳戶的設定：{failure}。沒有做任何修改。"},
    {Text::PolicyLocked,
     "a policy of your organisation keeps these settings; ask your administrator. "
     "Nothing was changed.",
     "貴單位的原則鎖定了這些設定，請洽系統管理員。沒有做任何修改。"},
    {Text::CopyUnreadable,
     "could not read the saved copy under {key}: {failure}. Nothing was changed.",
     "無法讀取保存在 {key} 的值：{failure}。沒有做任何修改。"},
    {Text::CopyInvalid,
     "the saved copy under {key} cannot be used: its value {fault}. Nothing was changed. "
     "Delete the key {key} to forget the copy, or set the values by hand.",
     "保存在 {key} 的值無法使用：其中的 {fault}。沒有做任何修改。刪除機碼 {key} 即可放棄保存的"
     "值，或請自行設定這些值。"},
    {Text::CopyForeign,
     "{key} holds values that dfcheck does not write ({names}) and no copy that dfcheck "
     "completed, so dfcheck leaves it as it is. Nothing was changed.",
     "{key} 中有 dfcheck 不會寫入的值（{names}），也沒有 dfcheck 完整保存的值，所以 dfcheck "
     "不動它。沒有做任何修改。"},
    {Text::Subkeys, "subkeys", "子機碼"},
    {Text::MoreNames, "and {count} more", "還有 {count} 個"},
    {Text::StoredUnreadable, "could not read {key} value {value}: {failure}. Nothing was changed.",
     "無法讀取 {key} 中的值 {value}：{failure}。沒有做任何修改。"},
    {Text::LocaleChanged,
     "the locale changed since the fix: the copy under {key} was saved under {then}, and "
     "the settings are {now}'s now. Nothing was restored, and the copy is kept: dfcheck "
     "--undo --force puts its values back all the same, and the next dfcheck --fix "
     "replaces it.",
     "修正後地區設定已經變了：{key} 中的值是在 {then} 下保存的，現在的設定是 {now}。沒有還原"
     "任何值，保存的值也保留著：dfcheck --undo --force 仍會全部改回去，下次執行 "
     "dfcheck --fix 則會換掉保存的值。"},
    {Text::CopyOutdated,
     "the saved copy under {key} records no locale, and the format now fails the check, which "
     "the fix that saved it never left: it was chosen since, perhaps with another locale. "
     "Nothing was restored, and the copy is kept: dfcheck --undo --force puts its values back "
     "all the same, and the next dfcheck --fix saves the format now instead.",
     "保存在 {key} 的值沒有記下地區設定，而現在的格式無法通過檢查，保存它的修正不會留下這樣"
     "的格式：這是之後才選的，可能是換了地區設定。沒有還原任何值，保存的值也保留著："
     "dfcheck --undo --force 仍會全部改回去，下次執行 dfcheck --fix 則會改存現在的格式。"},
    {Text::SaveFailed,
     "could not save the earlier values under {key}: {failure}. Nothing was changed.",
     "無法把原來的值保存在 {key}：{failure}。沒有做任何修改。"},
    {Text::CopyNotUpdated,
     "could not write to the saved copy under {key}: {failure}. Nothing was changed.",
     "無法寫入保存在 {key} 的值：{failure}。沒有做任何修改。"},
    {Text::WriteFailed, "could not set {setting}: {failure}{putBack}",
     "無法設定 {setting}：{failure}{putBack}"},
    {Text::NotReadBack, "{setting} did not read back as written{putBack}",
     "{setting} 寫入後讀回的值不一樣{putBack}"},
    {Text::CopyNotRemoved, "could not remove the saved copy under {key}: {failure}{putBack}",
     "無法刪除保存在 {key} 的值：{failure}{putBack}"},
    {Text::PutBackNotNeeded, ".", "。"},
    {Text::FixPutBack, ". The earlier values are back.", "。原來的值已經改回來了。"},
    {Text::FixPutBackAndCopyRemoved,
     ". The earlier values are back, and the copy saved by this run is removed.",
     "。原來的值已經改回來了，這次保存的值也已刪除。"},
    {Text::FixPutBackFailed,
     "; putting the earlier values back failed too: {failure}. Each value that the fix was "
     "setting is now either as before the fix or as the fix set it; the saved copy under {key} "
     "holds those before the fix, and dfcheck --undo puts them back.",
     "；改回原來的值也失敗了：{failure}。修正正在設定的每個值，現在可能是修正前的值，也可能是"
     "修正設定的值；保存在 {key} 的是修正前的值，執行 dfcheck --undo 可以改回去。"},
    {Text::UndoPutBack,
     ". The values that the undo had changed are back as they were, and the saved "
     "copy is kept.",
     "。還原時改過的值已經恢復原狀，保存的值也保留著。"},
    {Text::UndoPutBackFailed,
     "; putting back the values from before the undo failed too: {failure}. Each value that "
     "the undo was putting back is now either as before the undo or as before the fix; the "
     "saved copy under {key} is kept, and dfcheck --undo run again puts the values before the "
     "fix back.",
     "；恢復還原前的值也失敗了：{failure}。還原正在改回的每個值，現在可能是還原前的值，也可能"
     "是修正前的值；保存在 {key} 的值保留著，再執行一次 dfcheck --undo 可以改回修正前的值。"},
    {Text::FailedValue, "{setting}: {failure}", "{setting}：{failure}"},
    {Text::ValueNotReadBack, "{setting} did not read back as written",
     "{setting} 寫入後讀回的值不一樣"},
    // What is wrong with a saved copy's value.
    {Text::ValueNotText, "{name} is not text", "{name} 不是文字"},
    {Text::MarkMalformed, "{name} is not a mark that dfcheck writes",
     "{name} 不是 dfcheck 寫入的標記"},
    {Text::MarkMismatch, "{name} does not match the values it marks", "{name} 和它所標記的值不符"},
    {Text::NameMalformed, "{name} is not a name that dfcheck writes",
     "{name} 不是 dfcheck 寫入的名稱"},
    {Text::LegacyMarkNotOne, "{name} is not \"1\"", "{name} 不是「1」"},
    {Text::LegacyAbsentUnknown, "{name} names a value that dfcheck does not save",
     "{name} 列出了 dfcheck 不保存的值"},
    {Text::LegacySavedAndAbsent, "{name} is saved and also listed as absent",
     "{name} 有保存的值，卻又被列為沒有"},
    {Text::LegacyNeither, "{name} is neither saved nor listed as absent",
     "{name} 沒有保存，也沒有被列為沒有"},
    // The system's failures that dfcheck words itself.
    {Text::NotText, "it is not text", "它不是文字"},
    {Text::AccountUnknown, "could not tell the account", "無法辨識帳戶"},
    {Text::TimedOut, "it did not end within {seconds} s", "它在 {seconds} 秒內沒有結束"},
    {Text::BadReport, "its report was not the check's", "它的輸出不是檢查的結果"},
    {Text::Exited, "it exited {code}", "它的結束代碼是 {code}"},
    {Text::UnknownException, "unknown exception", "不明的例外狀況"},
    {Text::Usage,
     "Usage: dfcheck [--json] [--utf8] [--strict] [--lang zh-TW | --lang en] [--pause]\n"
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
     "  not, 2 dfcheck could not do what was asked and changed nothing; where it\n"
     "  could not put back what it had changed, it says what is left and what to do.\n",
     "用法：dfcheck [--json] [--utf8] [--strict] [--lang zh-TW | --lang en] [--pause]\n"
     "             [--fix [--dry-run] | --dry-run | --undo [--force]]\n"
     "      dfcheck --help | /? | --version\n"
     "檢查登入的使用者的地區設定能不能讀 yyyy/mm/dd 格式的日期，和 DateFormatCheck\n"
     "視窗的檢查相同：簡短日期把年放在最前面，而且日期分隔符號是「/」（或是超過一個\n"
     "位元組、程式會改用「/」的符號）就能讀；但曆法的年號容不下這個年份時不能讀。\n"
     "  （不加參數）  檢查；最後一行是結果，「Error」時並說明該怎麼做\n"
     "  --fix        為這個使用者設定建議的值，再檢查一次\n"
     "  --dry-run    列出 --fix 會設定的值，不做任何修改\n"
     "  --undo       還原 --fix 改過、而使用者之後沒有再改的值\n"
     "  --force      與 --undo 一起使用：不論之後改過什麼，全部改回保存的值\n"
     "  --json       輸出一行 JSON，而不是文字\n"
     "  --utf8       輸出被重新導向時，以 UTF-8 寫出\n"
     "  --strict     2017/01/01 被讀成年號的年份（例如中華民國曆 4、日本年號曆 3）\n"
     "               時也以 1 結束；與 --fix 一起使用時，也改用西曆\n"
     "  --lang       文字的語言，zh-TW 或 en；JSON 在兩種語言下都一樣\n"
     "  --pause      結束前等待按 Enter 鍵，供捷徑開啟的視窗使用\n"
     "結束代碼，每個動作都一樣：0 表示 dfcheck 結束時檢查通過，1 表示不通過，2 表示\n"
     "  無法完成要求的動作，沒有做任何修改；無法改回已改的值時，會說明留下了什麼\n"
     "  以及如何還原。\n"},
};

}  // namespace dfcheck
