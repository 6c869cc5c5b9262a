// The table of dfcheck's texts for people: one row each, English and
// Traditional Chinese side by side. See texts.h for how to add one.
#pragma once

#include <string_view>

namespace dfcheck {

enum class Text {
  // The check's lines.
  FormatLine,
  FormatUnnamed,
  ShortDateLine,
  ReaderSeesLine,
  CalendarLine,
  DateReadLine,
  DateNotRead,
  EraDay,
  EraYear,
  EraNote,
  EraNoteChange,
  FellBackNote,
  PolicyNote,
  ReasonLine,
  SuggestionLine,
  ShortDateValue,
  FoundChanged,
  NoSmallerChange,
  NotConfirmed,
  HowToFix,
  FieldShortDate,
  FieldCalendar,
  FieldBoth,
  LastLine,
  LastLineStrictly,
  ClauseJoiner,
  ReasonJoiner,
  // Why it fails, what it reads as, what to set and do.
  ShortDateClause,
  ShortDateFaults,
  FaultJoiner,
  MonthFirst,
  DayFirst,
  WeekdayFirst,
  NoField,
  EraPattern,
  SeparatorEmpty,
  SeparatorNotSlash,
  CalendarEra,
  CalendarReadsAs,
  CalendarTakes,
  ShortDateReadsAs,
  CalendarValue,
  Numbered,
  ValueJoiner,
  SetValues,
  AdministratorSets,
  RunFix,
  // The settings as Windows names them, with the registry's names.
  SettingShortDate,
  SettingCalendar,
  SettingDateSep,
  SettingDateOrder,
  SettingFormat,
  OrderMonthFirst,
  OrderDayFirst,
  OrderYearFirst,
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
  HowToUndo,
  NothingSaved,
  UnfinishedCopy,
  FoundLegacyCopy,
  FoundCopy,
  FoundPendingCopy,
  FoundList,
  ListJoiner,
  FoundJoiner,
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
  ForceWithoutUndo,
  LanguageMissing,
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
    {Text::FormatLine, "Format: {name} (0x{id})", "格式：{name}（0x{id}）"},
    {Text::FormatUnnamed, "unnamed", "未命名"},
    {Text::ShortDateLine, "Short date (sShortDate): {shortDate}",
     "簡短日期（sShortDate）：{shortDate}"},
    {Text::ReaderSeesLine,
     "Note: the check cannot read every character of the short date; it reads {seen}.",
     "注意：簡短日期裡有程式讀不到的字元，程式讀到的是 {seen}。"},
    {Text::CalendarLine, "Calendar type (iCalendarType): {calendar}",
     "曆法類型（iCalendarType）：{calendar}"},
    {Text::DateReadLine, "Reading 2017/01/01 gives: {read}", "讀 2017/01/01 的結果：{read}"},
    {Text::DateNotRead, "no date", "讀不出來"},
    {Text::EraDay, "{day} ({eraYear})", "{day}（{eraYear}）"},
    {Text::EraYear, "{era} {year}", "{era} {year} 年"},
    {Text::EraNote,
     "Note: the calendar type is {calendar}, so years are read as years of that calendar: "
     "2017/01/01 reads as {eraYear}, that is {day}.",
     "注意：曆法類型是「{calendar}」，日期的年份會當成這個曆法的年份來讀：2017/01/01 "
     "讀成{eraYear}，也就是 {day}。"},
    {Text::EraNoteChange,
     "To have years read as Gregorian years, run dfcheck --fix --strict (as the shortcut "
     "修正日期格式 does), or set the calendar type to Gregorian.",
     "若要讓年份照西曆讀，請執行 dfcheck --fix "
     "--strict（「修正日期格式」捷徑就是這樣執行），或把曆法類型設為「西曆」。"},
    {Text::FellBackNote,
     "Note: the short date is separated by {separator}; the check reads \"/\" in its place, so "
     "2017/01/01 reads.",
     "注意：簡短日期用「{separator}」分隔，程式讀日期時改用「/」，所以 2017/01/01 讀得出來。"},
    {Text::PolicyNote,
     "Note: your organisation has turned on the policy \"Disallow user override of locale "
     "settings\" (\"Administrative Templates > System > Locale Services\"), so you cannot change "
     "these settings yourself. Please pass this on to your administrator.",
     "注意：貴單位已啟用原則「不允許使用者覆寫地區設定」（「系統管理範本 > 系統 > "
     "地區設定服務」），所以您無法自行變更這些設定。請把這段說明轉給系統管理員。"},
    {Text::ReasonLine, "Reason: {reason}", "原因：{reason}"},
    {Text::SuggestionLine, "Suggestion: {suggestion}", "建議：{suggestion}"},
    {Text::ShortDateValue, "the short date to {shortDate}", "簡短日期為 {shortDate}"},
    {Text::FoundChanged, "{setting} {before}, which the fix set to {after}",
     "{setting}為 {before}，修正後為 {after}"},
    {Text::NoSmallerChange, "{set} (no smaller change helps)", "{set}（沒有更小的修改能解決）"},
    {Text::NotConfirmed, "{set}, which the check could not confirm",
     "{set}（檢查無法確認這樣就能讀）"},
    {Text::HowToFix,
     "To fix it, run {fix}, or set it yourself: press Windows key+R, type intl.cpl and press "
     "Enter; on the Formats tab click Additional settings, and on the Date tab set {fields}.",
     "修正方法：執行 {fix}；或自行設定：按 Windows 鍵+R，輸入 intl.cpl 後按 "
     "Enter，在「格式」索引標籤按「其他設定」，再到「日期」索引標籤設定{fields}。"},
    {Text::FieldShortDate, "Short date", "「簡短日期」"},
    {Text::FieldCalendar, "Calendar type", "「曆法類型」"},
    {Text::FieldBoth, "Short date and Calendar type", "「簡短日期」和「曆法類型」"},
    {Text::LastLine, "{outcome}: {message} ({clauses})", "{outcome}: {message}（{clauses}）"},
    {Text::LastLineStrictly, "Error: 2017/01/01 reads as {day} ({clauses})",
     "Error: 2017/01/01 會讀成 {day}（{clauses}）"},
    {Text::ClauseJoiner, "; ", "；"},
    {Text::ReasonJoiner, ", ", "，"},
    // Why it fails, what it reads as, what to set and do.
    {Text::ShortDateClause, "short date {shortDate}", "簡短日期 {shortDate}"},
    {Text::ShortDateFaults, "short date {shortDate} {faults}", "簡短日期 {shortDate} {faults}"},
    {Text::FaultJoiner, " and ", "，並且"},
    {Text::MonthFirst, "puts the month first", "把月放在最前面"},
    {Text::DayFirst, "puts the day first", "把日放在最前面"},
    {Text::WeekdayFirst, "puts the weekday first, which the check takes for the day",
     "把星期放在最前面，程式會把它當成日"},
    {Text::NoField,
     "names no day, month or year, so the check takes the first number for the month",
     "裡沒有日、月、年，程式會把第一個數字當成月"},
    {Text::EraPattern, "counts the year in an era", "以年號紀年"},
    {Text::SeparatorEmpty, "has no separator between the year, month and day",
     "的年、月、日之間沒有分隔符號"},
    {Text::SeparatorNotSlash, "is separated by {separator}, not \"/\"",
     "用「{separator}」分隔，不是「/」"},
    {Text::CalendarEra, "calendar type {calendar} counts the years in its own era",
     "曆法類型「{calendar}」以自己的紀元紀年"},
    {Text::CalendarReadsAs, "calendar type {calendar} reads 2017/01/01 as {day}",
     "曆法類型「{calendar}」把 2017/01/01 讀成 {day}"},
    {Text::CalendarTakes, "calendar type {calendar} takes 2017 for {eraYear}",
     "曆法類型「{calendar}」把 2017 當成{eraYear}"},
    {Text::ShortDateReadsAs, "the short date reads 2017/01/01 as {day}",
     "簡短日期把 2017/01/01 讀成 {day}"},
    {Text::CalendarValue, "the calendar type to {calendar}", "曆法類型為「{calendar}」"},
    {Text::Numbered, "{name} ({number})", "{name}（{number}）"},
    {Text::ValueJoiner, " and ", "、"},
    {Text::SetValues, "set {values}", "請設定{values}"},
    {Text::AdministratorSets, "your administrator must set {values}",
     "需要由系統管理員設定{values}"},
    {Text::RunFix, "run {fix}", "可執行 {fix}"},
    // The settings as Windows names them, with the registry's names.
    {Text::SettingShortDate, "short date (sShortDate)", "簡短日期（sShortDate）"},
    {Text::SettingCalendar, "calendar type (iCalendarType)", "曆法類型（iCalendarType）"},
    {Text::SettingDateSep, "the short date's separator (sDate)", "簡短日期的分隔符號（sDate）"},
    {Text::SettingDateOrder, "the short date's order (iDate)", "簡短日期的順序（iDate）"},
    {Text::SettingFormat, "format (LocaleName)", "格式（LocaleName）"},
    {Text::OrderMonthFirst, "month, day, year", "月、日、年"},
    {Text::OrderDayFirst, "day, month, year", "日、月、年"},
    {Text::OrderYearFirst, "year, month, day", "年、月、日"},
    // What an action did or would do.
    {Text::NothingToChange, "Nothing to change: the check passes.", "不需要修改：檢查已經通過。"},
    {Text::WouldSet, "Would change {change}.", "將把{change}。"},
    {Text::SavedCopy, "Saved the earlier values under {key}.", "已把原來的值保存在 {key}。"},
    {Text::UpdatedCopy,
     "Updated the copy under {key}: it keeps {now} for {setting}, which you chose since the last "
     "fix, in place of {was}.",
     "已更新 {key} 中保存的值：{setting}改存您在上次修正後自己選的 {now}，取代 {was}。"},
    {Text::ReplacedCopy,
     "Replaced the copy under {key}: it was saved under the format {then}, and the format is {now} "
     "now.",
     "已換掉 {key} 中保存的值：那是格式 {then} 下的值，現在的格式是 {now}。"},
    {Text::ReplacedOutdatedCopy,
     "Replaced the copy under {key}: it records neither the format nor what its fix set, and "
     "the format now fails the check, which that fix never left; so it was chosen since, and "
     "is saved instead.",
     "已換掉保存在 {key} 的值：它沒有記下格式，也沒有記下修正設定的值，而現在的格式無法通過檢查，"
     "那次修正不會留下這樣的格式，所以這是之後才選的；已改存現在的值。"},
    {Text::Set, "Changed {change}.", "已把{change}。"},
    {Text::Change, "{setting} from {from} to {to}", "{setting}由 {from} 改為 {to}"},
    {Text::NotStored, "(not stored)", "（未儲存）"},
    {Text::Announced, "Told the running programs that the settings changed.",
     "已通知執行中的程式：設定已變更。"},
    {Text::AnnouncedLate,
     "Told the running programs that the settings changed; not all of them answered in time.",
     "已通知執行中的程式：設定已變更；有些程式沒有及時回應。"},
    {Text::HowToUndo, "To undo it, run 還原日期格式 from the Start menu, or dfcheck --undo.",
     "若要復原，請從「開始」功能表執行「還原日期格式」，或執行 dfcheck --undo。"},
    {Text::NothingSaved, "Nothing to undo: {key} holds no saved values.",
     "沒有可以還原的：{key} 中沒有保存的值。"},
    {Text::UnfinishedCopy,
     "Nothing to undo: {key} held only part of a copy, left by a fix or an undo that was stopped, "
     "and no setting had changed since.",
     "沒有可以還原的：{key} 中只有一部分保存的值，是修正或還原中途停止時留下的；之後沒有改過任何"
     "設定。"},
    {Text::FoundLegacyCopy, "Found the copy that dfcheck 1.0.0 saved under {key}",
     "找到 dfcheck 1.0.0 保存在 {key} 的值"},
    {Text::FoundCopy, "Found the copy under {key}, saved under the format {format}",
     "找到保存在 {key} 的值，保存時的格式是 {format}"},
    {Text::FoundPendingCopy, "{found}, of a fix that ended before it recorded what it left",
     "{found}，保存它的修正在記下修正後的值之前就中斷了"},
    {Text::FoundList, "{found}: {values}.", "{found}：{values}。"},
    {Text::ListJoiner, ", ", "，"},
    {Text::FoundJoiner, "; ", "；"},
    {Text::Value, "{setting} {value}", "{setting}為 {value}"},
    {Text::Restored, "Restored {change}.", "已還原{change}。"},
    {Text::Removed, "Removed {setting} {value}: it was not stored before the fix.",
     "已刪除{setting}的值 {value}：修正之前沒有這個值。"},
    {Text::Kept,
     "Left {setting} at {now}: you changed it since the fix (the fix set {fixSet}; before it, it "
     "was {before}).",
     "保持{setting}為 {now}：修正後您已自己改過（修正設定的是 {fixSet}，修正前是 {before}）。"},
    {Text::KeptWithShortDate,
     "Left {setting} at {now}: it goes with the short date (sShortDate) {shortDate}, chosen since "
     "the fix (before the fix, it was {before}).",
     "保持{setting}為 {now}：它與修正後選的簡短日期（sShortDate）{shortDate} 相符（修正前是 "
     "{before}）。"},
    {Text::CopyRemoved, "Removed the saved copy under {key}.", "已刪除保存在 {key} 的值。"},
    {Text::CopyLeftOver,
     "Could not remove all of the saved copy under {key}: {names} are still there. Without "
     "the copy's mark they are no copy; dfcheck --undo removes them.",
     "無法刪除保存在 {key} 的全部值：{names} 還在。少了完整保存的標記，它們已不算保存的值；"
     "dfcheck --undo 會把它們刪除。"},
    {Text::Unconfirmed,
     "Note: could not check in a new process ({failure}). The check below is this process's own, "
     "which may not show every change.",
     "注意：無法在新的處理程序中檢查（{failure}"
     "）。以下是這個處理程序自己的檢查結果，可能沒有反映所有變更。"},
    {Text::PressEnter, "Press Enter to close this window.", "按 Enter 鍵關閉此視窗。"},
    // Why dfcheck refused.
    {Text::RefusalLine, "dfcheck: {why}", "dfcheck: {why}"},
    {Text::WouldRefuse, "--fix would refuse: {why}", "--fix 會拒絕執行：{why}"},
    {Text::UnknownArgument, "unknown argument: {argument}", "無法辨識的參數：{argument}"},
    {Text::ArgumentGivenTwice, "given twice: {argument}", "參數重複：{argument}"},
    {Text::ArgumentsConflict, "{first} cannot be used with {second}",
     "{first} 不能和 {second} 一起使用"},
    {Text::ForceWithoutUndo, "--force is for use with --undo only",
     "--force 只能和 --undo 一起使用"},
    {Text::LanguageMissing, "--lang needs zh-TW or en after it", "--lang 後面要接 zh-TW 或 en"},
    {Text::UnknownLanguage, "--lang takes zh-TW or en, not {language}",
     "--lang 只能接 zh-TW 或 en，不能接 {language}"},
    {Text::ServiceAccount,
     "date settings belong to each user, and this runs as a service account. Run dfcheck as the "
     "signed-in user, in the user's session.",
     "日期格式屬於每個使用者自己，而現在是以服務帳戶執行。請以登入的使用者身分，在該使用者的工作階"
     "段中執行 dfcheck。"},
    {Text::NoProfile,
     "date settings belong to each user, and this account's own settings are not loaded. Run "
     "dfcheck as the signed-in user, in the user's session.",
     "日期格式屬於每個使用者自己，而這個帳戶自己的設定沒有載入。請以登入的使用者身分，在該使用者的"
     "工作階段中執行 dfcheck。"},
    {Text::LockBusy,
     "another dfcheck is changing these settings. Nothing was changed; run dfcheck again when it "
     "has ended.",
     "另一個 dfcheck 正在修改這些設定。沒有做任何修改；請等它結束後再執行 dfcheck。"},
    {Text::LockFailed,
     "could not take the lock on this account's settings: {failure}. Nothing was changed.",
     "無法鎖定這個帳戶的設定：{failure}。沒有做任何修改。"},
    {Text::PolicyLocked,
     "your organisation's policy \"Disallow user override of locale settings\" keeps these "
     "settings. Nothing was changed; ask your administrator.",
     "貴單位的原則「不允許使用者覆寫地區設定」鎖定了這些設定。沒有做任何修改；請洽系統管理員。"},
    {Text::CopyUnreadable,
     "could not read the saved copy under {key}: {failure}. Nothing was changed.",
     "無法讀取保存在 {key} 的值：{failure}。沒有做任何修改。"},
    {Text::CopyInvalid,
     "the saved copy under {key} cannot be used: its value {fault}. Nothing was changed. Delete "
     "the key {key} to forget the copy, or set the values by hand.",
     "保存在 {key} 的值無法使用：其中的 {fault}。沒有做任何修改。刪除機碼 {key} "
     "即可放棄保存的值，或請自行設定這些值。"},
    {Text::CopyForeign,
     "{key} holds values that dfcheck does not write ({names}) and no copy that dfcheck completed, "
     "so dfcheck leaves it as it is. Nothing was changed.",
     "{key} 中有 dfcheck 不會寫入的值（{names}），也沒有 dfcheck 完整保存的值，所以 dfcheck "
     "不動它。沒有做任何修改。"},
    {Text::Subkeys, "subkeys", "子機碼"},
    {Text::MoreNames, "and {count} more", "還有 {count} 個"},
    {Text::StoredUnreadable,
     "could not read {setting} under {key}: {failure}. Nothing was changed.",
     "無法讀取 {key} 中的{setting}：{failure}。沒有做任何修改。"},
    {Text::LocaleChanged,
     "the format changed since the fix: the copy under {key} was saved under {then}, and the "
     "format is {now} now. Nothing was restored, and the copy is kept: dfcheck --undo --force puts "
     "its values back all the same, and the next dfcheck --fix replaces it.",
     "修正後格式已經變了：{key} 中的值是在格式 {then} 下保存的，現在的格式是 "
     "{now}。沒有還原任何值，保存的值也保留著：dfcheck --undo --force 仍會全部改回去，下次執行 "
     "dfcheck --fix 則會換掉保存的值。"},
    {Text::CopyOutdated,
     "the saved copy under {key} records no format, and the format now fails the check, which "
     "the fix that saved it never left: it was chosen since, perhaps under another format. "
     "Nothing was restored, and the copy is kept: dfcheck --undo --force puts its values back "
     "all the same, and the next dfcheck --fix saves the format now instead.",
     "保存在 {key} 的值沒有記下格式，而現在的格式無法通過檢查，保存它的修正不會留下這樣"
     "的格式：這是之後才選的，可能是換了地區設定。沒有還原任何值，保存的值也保留著："
     "dfcheck --undo --force 仍會全部改回去，下次執行 dfcheck --fix 則會改存現在的格式。"},
    {Text::SaveFailed,
     "could not save the earlier values under {key}: {failure}. Nothing was changed.",
     "無法把原來的值保存在 {key}：{failure}。沒有做任何修改。"},
    {Text::CopyNotUpdated,
     "could not write to the saved copy under {key}: {failure}. Nothing was changed.",
     "無法寫入保存在 {key} 的值：{failure}。沒有做任何修改。"},
    {Text::WriteFailed, "could not set {setting}: {failure}{putBack}",
     "無法設定{setting}：{failure}{putBack}"},
    {Text::NotReadBack, "{setting} did not read back as written{putBack}",
     "{setting}寫入後讀回的值不一樣{putBack}"},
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
     ". The values that the undo had changed are back as they were, and the saved copy is kept.",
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
     "{setting}寫入後讀回的值不一樣"},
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
    {Text::Exited, "it ended with exit code {code}", "它的結束代碼是 {code}"},
    {Text::UnknownException, "unknown exception", "不明的例外狀況"},
    {Text::Usage,
     "Usage: dfcheck [--json] [--utf8] [--strict] [--lang zh-TW | --lang en] [--pause]\n"
     "               [--fix [--dry-run] | --dry-run | --undo [--force]]\n"
     "       dfcheck --help | /? | --version\n"
     "Checks whether the signed-in user's date settings read dates written\n"
     "yyyy/mm/dd, as the window program DateFormatCheck.exe does: they do where the\n"
     "short date puts the year first and is separated by \"/\" (or by a character that\n"
     "the check reads as \"/\"), unless the calendar type counts years in an era.\n"
     "  (none)     check; the last line tells the outcome and, on Error, what to do\n"
     "  --fix      set the suggested values for this user and check again\n"
     "  --dry-run  show what --fix would set, and set nothing\n"
     "  --undo     put back what --fix changed, where the user has not changed it since\n"
     "  --force    with --undo only: put back every saved value, whatever changed since\n"
     "  --json     write one line of JSON instead of text\n"
     "  --utf8     write UTF-8 when the output is redirected\n"
     "  --strict   exit 1 also where 2017/01/01 reads as a year of an era, as under\n"
     "             the Taiwan (4) and Japanese (3) calendars; with --fix, set the\n"
     "             Gregorian calendar too\n"
     "  --lang     the language of the text, zh-TW or en; the JSON is the same in both\n"
     "  --pause    wait for Enter at the end, as a shortcut's window must\n"
     "Exit code, for every action: 0 the check passes when dfcheck ends, 1 it does\n"
     "  not, 2 dfcheck could not do what was asked and changed nothing; where it\n"
     "  could not put back what it had changed, it says what is left and what to do.\n"
     "The settings by hand: Windows key+R, type intl.cpl, Enter; on the Formats tab,\n"
     "  Additional settings; on the Date tab, Short date (and Calendar type).\n",
     "用法：dfcheck [--json] [--utf8] [--strict] [--lang zh-TW | --lang en] [--pause]\n"
     "              [--fix [--dry-run] | --dry-run | --undo [--force]]\n"
     "      dfcheck --help | /? | --version\n"
     "檢查登入的使用者的日期格式能不能讀 yyyy/mm/dd 格式的日期，和「檢測日期格式」\n"
     "視窗的檢查相同：簡短日期把年放在最前面、而且用「/」分隔（或用程式會改讀成「/」\n"
     "的字元分隔）就能讀；但曆法類型以自己的紀元紀年時，讀到的是另一個年份。\n"
     "  （不加參數）檢查；最後一行是結果，「Error」時並說明該怎麼做\n"
     "  --fix       為這個使用者設定建議的值，再檢查一次\n"
     "  --dry-run   列出 --fix 會設定的值，不做任何修改\n"
     "  --undo      還原 --fix 改過、而使用者之後沒有再改的值\n"
     "  --force     只能和 --undo 一起使用：不論之後改過什麼，全部改回保存的值\n"
     "  --json      輸出一行 JSON，而不是文字\n"
     "  --utf8      輸出被重新導向時，以 UTF-8 寫出\n"
     "  --strict    2017/01/01 被讀成紀元的年份時（例如曆法類型「中華民國曆」4、\n"
     "              「日本年號」3）也以 1 結束；與 --fix 一起使用時，也改用西曆\n"
     "  --lang      文字的語言，zh-TW 或 en；JSON 在兩種語言下都一樣\n"
     "  --pause     結束前等待按 Enter 鍵，供捷徑開啟的視窗使用\n"
     "結束代碼，每個動作都一樣：0 表示 dfcheck 結束時檢查通過，1 表示不通過，2 表示\n"
     "  無法完成要求的動作，沒有做任何修改；無法改回已改的值時，會說明留下了什麼\n"
     "  以及如何還原。\n"
     "自行設定：按 Windows 鍵+R，輸入 intl.cpl 後按 Enter，在「格式」索引標籤按\n"
     "  「其他設定」，再到「日期」索引標籤設定「簡短日期」（及「曆法類型」）。\n"},
};

}  // namespace dfcheck
