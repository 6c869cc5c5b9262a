// dfcheck's texts in Traditional Chinese, in the words that Windows' own
// Region settings show a user in Taiwan.
#include "dfcheck/core/texts_of_language.h"

namespace dfcheck {

std::string_view ChineseText(Text text) {
  switch (text) {
    case Text::LocaleLine: return "地區設定：{0}（0x{1}）";
    case Text::LocaleUnnamed: return "未命名";
    case Text::ShortDateLine: return "簡短日期：{0}";
    case Text::ReaderSeesLine: return "注意：在字碼頁 {1} 中，程式看到的是 {0}";
    case Text::DateSepLine: return "日期分隔符號：{0}";
    case Text::CalendarLine: return "曆法：{0}";
    case Text::ReaderTakesLine: return "程式讀日期時採用：格式 {0}，分隔符號 {1}";
    case Text::DateReadLine: return "讀到的日期：{0}";
    case Text::DateReadAs: return "2017/01/01 讀成 {0}";
    case Text::DateNotRead: return "2017/01/01 讀不出來";
    case Text::NoteLine: return "注意：{0}";
    case Text::ReasonLine: return "原因：{0}";
    case Text::SuggestionLine: return "建議：{0}";
    case Text::NoSmallerChange: return "{0}（沒有更小的修改能解決）";
    case Text::LastLine: return "{0}: {1}（{2}）";
    case Text::LastLineStrictly: return "Error: {0}，但{1}（{2}）";
    case Text::ClauseJoiner: return "；";
    case Text::ReasonJoiner: return "，";

    case Text::MonthFirst: return "簡短日期 {0} 把月放在最前面";
    case Text::DayFirst: return "簡短日期 {0} 把日放在最前面";
    case Text::WeekdayFirst: return "簡短日期 {0} 把星期放在最前面，程式會把它當成日";
    case Text::NoField: return "簡短日期 {0} 裡沒有日、月、年，程式會把第一個數字當成月";
    case Text::EraPattern: return "簡短日期 {0} 以年號紀年";
    case Text::SeparatorEmpty: return "日期分隔符號是空的";
    case Text::SeparatorNotSlash: return "日期分隔符號 {0} 不是「/」";
    case Text::CalendarEra: return "曆法 {0} 以年號紀年";
    case Text::PolicyKeeps: return "貴單位的原則鎖定了這些設定，請洽系統管理員";
    case Text::SeparatorFellBack:
      return "它的分隔符號 {0} 在字碼頁 {2} 中佔 {1} 個位元組，程式只取一個位元組，所以改用「/」";
    case Text::CalendarReadsAs: return "曆法 {0} 把 2017/01/01 讀成 {1}";
    case Text::ShortDateReadsAs: return "簡短日期把 2017/01/01 讀成 {1}";
    case Text::CalendarNumbered: return "{0}（{1}）";
    case Text::ShortDateClause: return "簡短日期 {0}";
    case Text::SetValues: return "請設定 {0}";
    case Text::CalendarValue: return "曆法 {0}";
    case Text::ValueJoiner: return "和";
    case Text::NotConfirmed: return "{0}（檢查無法確認這樣就能讀）";
    case Text::RunFix:
      return "可執行 dfcheck --fix，或到「控制台 > 地區 > 其他設定 > 日期」自行設定";
    case Text::RunFixStrict:
      return "可執行 dfcheck --fix --strict，或到「控制台 > 地區 > 其他設定 > 日期」自行設定";
    case Text::AskAdministrator: return "請洽系統管理員";

    case Text::NothingToChange: return "不需要修改：檢查已經通過。";
    case Text::WouldSet: return "將設定 {0}";
    case Text::SavedCopy: return "已把原來的值保存在 {0}。";
    case Text::UpdatedCopy:
      return "已更新 {0} 中保存的值：{1} 改存您在上次修正後自己選的 {2}，取代 {3}。";
    case Text::ReplacedCopy:
      return "{0} 中保存的是在地區設定 {1} 下的值；現在的地區設定是 {2}，已改存它的值。";
    case Text::ReplacedOutdatedCopy:
      return "已換掉保存在 {0} 的值：它沒有記下地區設定，也沒有記下修正設定的值，而現在的格式無法"
             "通過檢查，那次修正不會留下這樣的格式，所以這是之後才選的；已改存現在的值。";
    case Text::Set: return "已設定 {0}";
    case Text::Change: return "{0} {1} -> {2}";
    case Text::NotStored: return "（未儲存）";
    case Text::Announced: return "已通知執行中的程式：設定已變更。";
    case Text::AnnouncedLate: return "已通知執行中的程式：設定已變更；有些程式沒有及時回應。";
    case Text::NothingSaved: return "沒有可以還原的：{0} 中沒有保存的值。";
    case Text::UnfinishedCopy:
      return "沒有可以還原的：{0} 中留下的不是完整保存的值，而是修正在保存、或還原在刪除時中斷"
             "所留下的一部分，之後沒有改過任何設定；已把它刪除。";
    case Text::FoundLegacyCopy: return "找到 dfcheck 1.0.0 保存在 {0} 的值";
    case Text::FoundCopy: return "找到保存在 {0} 的值，保存時的地區設定是 {1}";
    case Text::FoundPendingCopy: return "{0}，保存它的修正在記下所設定的值之前就中斷了";
    case Text::FoundList: return "{0}：{1}。";
    case Text::ListJoiner: return "，";
    case Text::Value: return "{0} {1}";
    case Text::Restored: return "已還原 {0}";
    case Text::Removed: return "已刪除 {0} {1}：修正之前沒有這個值。";
    case Text::Kept: return "保留 {0} {1}：修正後已經改過（修正設定的是 {2}，修正前是 {3}）";
    case Text::KeptWithShortDate:
      return "保留 {0} {1}：它與修正後選的簡短日期（sShortDate）{2} 相符（修正前是 {3}）";
    case Text::CopyRemoved: return "已刪除保存在 {0} 的值。";
    case Text::Unconfirmed:
      return "注意：無法在新的處理程序中檢查（{0}），以下是這個處理程序自己的檢查結果，"
             "可能沒有反映所有變更。";
    case Text::PressEnter: return "按 Enter 鍵關閉此視窗。";

    case Text::RefusalLine: return "dfcheck: {0}";
    case Text::WouldRefuse: return "--fix 會拒絕執行：{0}";
    case Text::UnknownArgument: return "無法辨識的參數：{0}";
    case Text::ArgumentGivenTwice: return "參數重複：{0}";
    case Text::ArgumentsConflict: return "這些參數不能一起使用";
    case Text::UnknownLanguage: return "--lang 只能是 zh-TW 或 en，不能是 {0}";
    case Text::ServiceAccount:
      return "地區設定屬於每個使用者，而現在是以服務帳戶執行。請以登入的使用者身分，在該使用者的"
             "工作階段中執行 dfcheck。";
    case Text::NoProfile:
      return "地區設定屬於每個使用者，而這個帳戶自己的設定沒有載入。請以登入的使用者身分，在該"
             "使用者的工作階段中執行 dfcheck。";
    case Text::LockBusy:
      return "另一個 dfcheck 正在修改這些設定。沒有做任何修改；請等它結束後再執行 dfcheck。";
    case Text::LockFailed: return "無法鎖定這個帳戶的設定：{0}。沒有做任何修改。";
    case Text::PolicyLocked: return "貴單位的原則鎖定了這些設定，請洽系統管理員。沒有做任何修改。";
    case Text::CopyUnreadable: return "無法讀取保存在 {0} 的值：{1}。沒有做任何修改。";
    case Text::CopyInvalid:
      return "保存在 {0} 的值無法使用：其中的 {1}。沒有做任何修改。刪除機碼 {0} 即可放棄保存的"
             "值，或請自行設定這些值。";
    case Text::CopyForeign:
      return "{0} 中有 dfcheck 不會寫入的值（{1}），也沒有 dfcheck 完整保存的值，所以 dfcheck "
             "不動它。沒有做任何修改。";
    case Text::Subkeys: return "子機碼";
    case Text::MoreNames: return "還有 {0} 個";
    case Text::StoredUnreadable: return "無法讀取 {0} 中的值 {1}：{2}。沒有做任何修改。";
    case Text::LocaleChanged:
      return "修正後地區設定已經變了：{0} 中的值是在 {1} 下保存的，現在的設定是 {2}。沒有還原"
             "任何值，保存的值也保留著：dfcheck --undo --force 仍會全部改回去，下次執行 "
             "dfcheck --fix 則會換掉保存的值。";
    case Text::CopyOutdated:
      return "保存在 {0} 的值沒有記下地區設定，而現在的格式無法通過檢查，保存它的修正不會留下這樣"
             "的格式：這是之後才選的，可能是換了地區設定。沒有還原任何值，保存的值也保留著："
             "dfcheck --undo --force 仍會全部改回去，下次執行 dfcheck --fix 則會改存現在的格式。";
    case Text::SaveFailed: return "無法把原來的值保存在 {0}：{1}。沒有做任何修改。";
    case Text::CopyNotUpdated: return "無法寫入保存在 {0} 的值：{1}。沒有做任何修改。";
    case Text::WriteFailed: return "無法設定 {0}：{1}{2}";
    case Text::NotReadBack: return "{0} 寫入後讀回的值不一樣{1}";
    case Text::CopyNotRemoved: return "無法刪除保存在 {0} 的值：{1}{2}";
    case Text::PutBackNotNeeded: return "。";
    case Text::FixPutBack: return "。原來的值已經改回來了。";
    case Text::FixPutBackAndCopyRemoved: return "。原來的值已經改回來了，這次保存的值也已刪除。";
    case Text::FixPutBackFailed:
      return "；改回原來的值也失敗了：{0}。保存在 {1} 的值保留著：dfcheck --undo 可以改回修正前"
             "的值。";
    case Text::UndoPutBack: return "。還原時改過的值已經恢復原狀，保存的值也保留著。";
    case Text::UndoPutBackFailed: return "；恢復還原前的值也失敗了：{0}。";
    case Text::FailedValue: return "{0}：{1}";
    case Text::ValueNotReadBack: return "{0} 寫入後讀回的值不一樣";

    case Text::ValueNotText: return "{0} 不是文字";
    case Text::MarkMalformed: return "{0} 不是 dfcheck 寫入的標記";
    case Text::MarkMismatch: return "{0} 和它所標記的值不符";
    case Text::NameMalformed: return "{0} 不是 dfcheck 寫入的名稱";
    case Text::LegacyMarkNotOne: return "{0} 不是「1」";
    case Text::LegacyAbsentUnknown: return "{0} 列出了 dfcheck 不保存的值";
    case Text::LegacySavedAndAbsent: return "{0} 有保存的值，卻又被列為沒有";
    case Text::LegacyNeither: return "{0} 沒有保存，也沒有被列為沒有";

    case Text::NotText: return "它不是文字";
    case Text::AccountUnknown: return "無法辨識帳戶";
    case Text::TimedOut: return "它在 {0} 秒內沒有結束";
    case Text::BadReport: return "它的輸出不是檢查的結果";
    case Text::Exited: return "它的結束代碼是 {0}";
    case Text::UnknownException: return "不明的例外狀況";
    case Text::Usage:
      return "用法：dfcheck [--json] [--utf8] [--strict] [--lang zh-TW | --lang en] [--pause]\n"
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
             "  無法完成要求的動作，沒有做任何修改。\n";
  }
  return {};
}

}  // namespace dfcheck
