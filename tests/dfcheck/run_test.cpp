// dfcheck as a script meets it, with the system faked: exit codes, the
// output, and the user's values before and after.
#include "dfcheck/core/run.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dfcheck/core/json_writer.h"
#include "dfcheck/core/quoted.h"
#include "tests/dfcheck/fake_host.h"
#include "tests/dfcheck/user_locale.h"

namespace {

using dfcheck::JsonWriter;
using dfcheck::UserItem;

// The messages in code page 950, which the fake host passes through.
const std::string kCannotOperate = "yyyy/mm/dd \xB5\x4C\xAA\x6B\xBE\xDE\xA7\x40";
const std::string kCanOperate = "yyyy/mm/dd \xA5\x69\xA5\x48\xBE\xDE\xA7\x40";

// What the last line of an Error ends with: what to do.
const std::string kNextStep = "; run dfcheck --fix)";

// The final newline goes first, since rfind would otherwise stop at it and the result would be
// empty. In a text of one line rfind gives npos, and npos + 1 wraps to 0, so the whole line comes
// back.
std::string LastLine(const std::string& text) {
  const std::string lines = text.substr(0, text.size() - 1);  // without the final "\n"
  return lines.substr(lines.rfind('\n') + 1);
}

// Keeps two sides of one user's settings: the fake is the locale the reader loads, and the host
// holds the stored values that dfcheck shows, saves and writes. GoogleTest builds a new fixture
// for each test, but not for each case of a loop, so saved copies, refusals and the count of
// announcements carry over between the runs of one test.
class RunTest : public ::testing::Test {
 protected:
  // The user's locale, and the values the system stores for it.
  void Hold(const UserLocale& locale, const std::string& order) {
    // Both sides get the same format here, so a test that wants them to differ sets them
    // separately. The order is a parameter because UserLocale has no field for it; the host keeps
    // it as the iDate value.
    LoadUserLocale(fake_, locale);
    host_.Hold(locale.shortDate, locale.dateSep, order, std::to_string(locale.calendarType));
  }
  // Checks two rules on each run, so that the tests need not repeat them: stdout is empty or ends
  // in a newline, which LastLine relies on, and a run that could not do its work leaves stdout
  // empty.
  dfcheck::Output RunWith(const std::vector<std::string>& args) {
    dfcheck::Output output = dfcheck::Run(args, host_, fake_);
    EXPECT_TRUE(output.out.empty() || output.out.back() == '\n');
    if (output.exitCode == dfcheck::kExitCannotRun) {
      EXPECT_EQ(output.out, "");
    }
    return output;
  }

  // Must stay above host_, whose initializer uses it: members are built in the order of their
  // declaration.
  FakeLocale fake_;
  FakeHost host_{fake_};
};

TEST_F(RunTest, TheLastLineTellsTheOutcomeTheFormatAndWhatToSet) {
  const struct {
    UserLocale locale;
    int exitCode;
    std::string lastLine;
  } kCases[] = {
      {kEnglishUs, 1,
       "Error: " + kCannotOperate +
           R"( (short date "M/d/yyyy" puts the month first; set the short date to "yyyy/M/d")" +
           kNextStep},
      {kChineseTaiwan, 0, "Information: " + kCanOperate + R"( (short date "yyyy/M/d"))"},
      {kKorean, 0, "Information: " + kCanOperate + R"( (short date "yyyy. M. d."))"},
      {WithFormat(kKorean, "yyyy. M. d.", ". ", 5), 1,
       "Error: " + kCannotOperate +
           R"( (short date "yyyy. M. d."; calendar type Korean Tangun Era counts the years in )"
           R"(its own era; set the calendar type to Gregorian)" +
           kNextStep},
      {WithFormat(kEnglishUs, "yyyy-MM-dd", "-", 1), 1,
       "Error: " + kCannotOperate +
           R"( (short date "yyyy-MM-dd" is separated by "-", not "/"; set the short date to )"
           R"("yyyy/MM/dd")" +
           kNextStep},
      {WithFormat(kEnglishUs, "d.M.yy", ".", 1), 1,
       "Error: " + kCannotOperate +
           R"( (short date "d.M.yy" puts the day first and is separated by ".", not "/"; )"
           R"(set the short date to "yy/M/d")" +
           kNextStep},
      {WithFormat(kEnglishUs, "", "/", 1), 1,
       "Error: " + kCannotOperate +
           R"( (short date "" names no day, month or year, so the check takes the first number )"
           R"(for the month; set the short date to "yyyy/MM/dd")" +
           kNextStep},
      // A value from outside can neither end the line nor hide in it.
      {WithFormat(kEnglishUs, "d/M/yyyy\n\"x\"", "/", 1), 1,
       "Error: " + kCannotOperate +
           R"( (short date "d/M/yyyy\u000a\"x\"" puts the day first; set the short date to )"
           R"("yyyy/M/d")" +
           kNextStep},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.lastLine);
    Hold(c.locale, "0");
    const dfcheck::Output output = RunWith({});
    EXPECT_EQ(output.exitCode, c.exitCode);
    EXPECT_EQ(LastLine(output.out), c.lastLine);
    EXPECT_EQ(output.err, "");
  }
}

// What a device-management console keeps of the output.
std::size_t Utf16Length(const std::string& utf8) {
  // Works on UTF-8 bytes without decoding them: the three bytes of U+200F add 1, and the four
  // bytes of U+1F600 add 2.
  std::size_t length = 0;
  for (const char byte : utf8) {
    // Where char is signed, a byte such as 0xF0 is negative and the comparison with 0xF0 below
    // would never hold, hence the cast.
    const auto b = static_cast<unsigned char>(byte);
    if ((b & 0xC0) != 0x80) ++length;  // a lead byte or ASCII
    if (b >= 0xF0) ++length;           // a pair of surrogates
  }
  return length;
}

TEST_F(RunTest, TheLastLineStaysWithin2048CharactersWhateverTheValues) {
  const std::string hidden = "\xE2\x80\x8F";  // each escapes to 6 characters
  std::string longDate = "yyyy-MM-dd", longMonthFirst = "M/d/yyyy", longSep = "-";
  for (int i = 0; i < 1000; ++i) longDate += hidden, longMonthFirst += hidden, longSep += hidden;
  const struct {
    std::string readerShortDate, readerDateSep, shortDate, dateSep;
  } kCases[] = {
      {"yyyy-MM-dd", "-", longDate, longSep},      // the separator is the reason
      {"M/d/yyyy", "/", longMonthFirst, longSep},  // the order is
  };
  for (const auto& c : kCases) {
    LoadUserLocale(fake_, WithFormat(kEnglishUs, c.readerShortDate, c.readerDateSep, 1));
    host_.stored = DataOf({{UserItem::ShortDate, c.shortDate}, {UserItem::DateSep, c.dateSep}});
    const std::string lastLine = LastLine(RunWith({}).out);
    EXPECT_LE(Utf16Length(lastLine), 2048u) << lastLine;
    EXPECT_NE(lastLine.find("short date " + dfcheck::Quoted(c.shortDate, 100)), std::string::npos)
        << lastLine;
    EXPECT_NE(lastLine.find("; set the short date to \"yyyy/"), std::string::npos) << lastLine;
  }
}

// The values in force come from the locale service in Unicode; the reader
// has them in its code page, which may lack their characters.
TEST_F(RunTest, ShowsTheValuesInForceAndWhatTheReaderSees) {
  const struct {
    std::string shortDate, dateSep;              // in force, UTF-8
    std::string readerShortDate, readerDateSep;  // in code page 1252
    std::vector<std::string> lines;              // among the lines, in this order
  } kCases[] = {
      {"yyyy\u5E74MM\u6708dd\u65E5",
       "\u5E74",
       "yyyy?MM?dd?",
       "?",
       {"Short date (sShortDate): \"yyyy\u5E74MM\u6708dd\u65E5\"",
        R"(Note: the check cannot read every character of the short date; it reads "yyyy?MM?dd?".)",
        "Reason: short date \"yyyy\u5E74MM\u6708dd\u65E5\" is separated by \"\u5E74\", not \"/\""}},
      {"d\u200F/M\u200F/yyyy",
       "\u200F/",
       "d?/M?/yyyy",
       "?/",
       {R"(Short date (sShortDate): "d\u200f/M\u200f/yyyy")",
        R"(Note: the check cannot read every character of the short date; it reads "d?/M?/yyyy".)"}},
      {"yyyy/MM/dd \U0001F600",
       "/",
       "yyyy/MM/dd ?",
       "/",
       {"Short date (sShortDate): \"yyyy/MM/dd \U0001F600\"",
        R"(Note: the check cannot read every character of the short date; it reads "yyyy/MM/dd ?".)"}},
      {"yyyy/MM/dd", "/", "yyyy/MM/dd", "/", {R"(Short date (sShortDate): "yyyy/MM/dd")"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.shortDate);
    LoadUserLocale(fake_, WithFormat(kEnglishUs, c.readerShortDate, c.readerDateSep, 1));
    host_.stored = DataOf({{UserItem::ShortDate, c.shortDate}, {UserItem::DateSep, c.dateSep}});
    const dfcheck::Output output = RunWith({});
    std::size_t from = 0;
    for (const std::string& line : c.lines) {
      const std::size_t at = output.out.find("\n" + line + "\n", from);
      EXPECT_NE(at, std::string::npos) << line << "\nin:\n" << output.out;
      if (at != std::string::npos) from = at + 1;
    }
    if (c.shortDate == c.readerShortDate) {
      EXPECT_EQ(output.out.find("Note: the check cannot"), std::string::npos) << output.out;
    }
    JsonWriter shortDate;
    shortDate.String(c.shortDate);
    const std::string json = RunWith({"--json"}).out;
    EXPECT_NE(json.find(R"("shortDate":)" + shortDate.Text()), std::string::npos) << json;
  }
}

TEST_F(RunTest, JsonIsOneLineOfAscii) {
  Hold(WithFormat(kKorean, "yyyy. M. d.", ". ", 5), "2");
  const dfcheck::Output output = RunWith({"--json"});
  EXPECT_EQ(output.exitCode, 1);
  // Has to stop the test on empty output: find would give npos, and size() - 1 would wrap to the
  // same value, so the check below would pass.
  ASSERT_FALSE(output.out.empty());
  // The first newline is also the last character, which proves both that there is one line and
  // that it is ended.
  EXPECT_EQ(output.out.find('\n'), output.out.size() - 1);
  // Bytes above 0x7F fail whether char is signed or not: as negative numbers they are below 0x20,
  // otherwise they are not below 0x7F.
  for (const char c : output.out) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << int(c);
  EXPECT_NE(output.out.find(R"("outcome":"Error")"), std::string::npos);
  EXPECT_NE(output.out.find(R"("locale":{"name":"ko-KR","id":1042})"), std::string::npos);
  EXPECT_NE(output.out.find(R"("calendar":{"type":5,"name":"Korean Tangun Era"})"),
            std::string::npos);
  // The short date is null because it can stay as it is; only the calendar has to change.
  EXPECT_NE(output.out.find(R"("suggestion":{"shortDate":null,"calendarType":1,)"),
            std::string::npos);
}

// Under the Taiwan calendar the check answers Information, but the text
// reads as a year of the era.
TEST_F(RunTest, SaysWhichDayTheTextReadsAsAndStrictlyFixesIt) {
  const UserLocale taiwan = WithFormat(kChineseTaiwan, "yyyy/M/d", "/", 4);
  const std::string readsAs =
      "Information: " + kCanOperate +
      R"( (short date "yyyy/M/d"; calendar type Taiwan reads 2017/01/01 as 3928-01-01))";
  // Strictly it does not pass: the day it reads as leads, never the window's "can operate".
  const std::string strictly =
      R"(Error: 2017/01/01 reads as 3928-01-01 (short date "yyyy/M/d"; calendar type Taiwan )"
      R"(takes 2017 for Minguo 2017; set the calendar type to Gregorian; run dfcheck --fix )"
      R"(--strict))";
  const struct {
    std::vector<std::string> args;
    int exitCode;
    std::string lastLine;
  } kCases[] = {
      {{}, 0, readsAs},
      {{"--strict"}, 1, strictly},
      {{"--fix"}, 0, readsAs},
      {{"--dry-run", "--strict"}, 1, strictly},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.lastLine);
    Hold(taiwan, "2");
    const auto stored = host_.stored;
    const dfcheck::Output output = RunWith(c.args);
    EXPECT_EQ(output.exitCode, c.exitCode);
    EXPECT_EQ(LastLine(output.out), c.lastLine);
    EXPECT_EQ(host_.stored, stored);
  }
  EXPECT_NE(RunWith({"--json"}).out.find(R"("readsAs":"3928-01-01")"), std::string::npos);
  const std::string strictJson = RunWith({"--json", "--strict"}).out;
  EXPECT_NE(strictJson.find(R"("outcome":"Information","passes":false)"), std::string::npos)
      << strictJson;
  EXPECT_NE(
      RunWith({"--dry-run", "--strict"})
          .out.find(
              R"(Would change calendar type (iCalendarType) from Taiwan (4) to Gregorian (1).)"),
      std::string::npos);

  dfcheck::Output output = RunWith({"--fix", "--strict"});
  EXPECT_EQ(output.exitCode, 0);
  EXPECT_EQ(LastLine(output.out), "Information: " + kCanOperate + R"( (short date "yyyy/M/d"))");
  EXPECT_EQ(host_.StoredTexts().at(UserItem::CalendarType), "1");
  EXPECT_EQ(host_.StoredTexts().at(UserItem::ShortDate), "yyyy/M/d");
  EXPECT_NE(RunWith({"--json"}).out.find(R"("readsAs":"2017-01-01")"), std::string::npos);

  Hold(kEnglishUs, "0");
  EXPECT_NE(RunWith({"--json", "--strict"}).out.find(R"("readsAs":null)"), std::string::npos);

  // A Korean era counts back: 2017 - 1500 is the year 517, written with four digits.
  UserLocale korean = WithFormat(kKorean, "yyyy/M/d", "/", 5);
  korean.eraOffsets = {"1500"};
  Hold(korean, "2");
  EXPECT_NE(RunWith({"--json"}).out.find(R"("readsAs":"0517-01-01")"), std::string::npos);
}

TEST_F(RunTest, CalledWronglyItWritesTheUsageToStderrAndNothingElse) {
  Hold(kEnglishUs, "0");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--frobnicate"}, {"--fix", "--undo"}, {"--fix", "--fix"}}) {
    const dfcheck::Output output = RunWith(args);
    EXPECT_EQ(output.exitCode, 2);
    EXPECT_NE(output.err.find("Usage: dfcheck"), std::string::npos);
  }
  EXPECT_FALSE(host_.copy.exists);
  EXPECT_EQ(host_.StoredTexts().at(UserItem::ShortDate), "M/d/yyyy");
}

TEST_F(RunTest, RefusesToRunOutsideTheSignedInUsersAccount) {
  Hold(kEnglishUs, "0");
  for (const dfcheck::Account account :
       {dfcheck::Account::ServiceAccount, dfcheck::Account::NoProfile}) {
    host_.account = account;
    const dfcheck::Output output = RunWith({"--fix"});
    EXPECT_EQ(output.exitCode, 2);
    EXPECT_NE(output.err.find("as the signed-in user"), std::string::npos);
  }
  EXPECT_FALSE(host_.copy.exists);
  EXPECT_EQ(host_.StoredTexts().at(UserItem::ShortDate), "M/d/yyyy");
}

TEST_F(RunTest, FixSavesTheValuesBeforeItWritesTheSuggestionAndChecksInANewProcess) {
  Hold(kEnglishUs, "0");
  const Texts original{{UserItem::ShortDate, "M/d/yyyy"},
                       {UserItem::DateSep, "/"},
                       {UserItem::DateOrder, "0"},
                       {UserItem::CalendarType, "1"}};
  dfcheck::Output output = RunWith({"--fix"});
  EXPECT_EQ(output.exitCode, 0);
  EXPECT_EQ(LastLine(output.out), "Information: " + kCanOperate + R"( (short date "yyyy/M/d"))");
  EXPECT_EQ(host_.StoredTexts().at(UserItem::ShortDate), "yyyy/M/d");
  EXPECT_EQ(host_.announcements, 1);
  EXPECT_EQ(host_.newProcesses, 1);
  const dfcheck::CopyReading copy = dfcheck::ReadCopy(host_.copy);
  ASSERT_EQ(copy.state, dfcheck::CopyReading::State::Whole);
  EXPECT_EQ(copy.copy.localeName, dfcheck::DataOfText("en-US"));
  for (const auto& [item, text] : original) {
    EXPECT_EQ(copy.copy.before.at(item), dfcheck::DataOfText(text));
    EXPECT_EQ(copy.copy.after->at(item), host_.stored.at(item));
  }

  // The undo puts back the original; its exit code is the check's.
  output = RunWith({"--undo"});
  EXPECT_EQ(output.exitCode, 1);
  EXPECT_EQ(host_.stored, DataOf(original));
  EXPECT_FALSE(host_.copy.exists);
  EXPECT_FALSE(host_.legacy.exists);
  EXPECT_EQ(host_.announcements, 2);
}

TEST_F(RunTest, FixChangesTheCalendarOnlyWhereTheSuggestionNeedsIt) {
  Hold(WithFormat(kKorean, "M/d/yyyy", "/", 5), "0");
  const dfcheck::Output output = RunWith({"--fix"});
  EXPECT_EQ(output.exitCode, 0) << output.out;
  EXPECT_EQ(host_.StoredTexts().at(UserItem::ShortDate), "yyyy/M/d");
  EXPECT_EQ(host_.StoredTexts().at(UserItem::CalendarType), "1");

  host_.copy = host_.legacy = {};
  Hold(kEnglishUs, "0");
  host_.refused = {UserItem::CalendarType};  // never asked to change
  EXPECT_EQ(RunWith({"--fix"}).exitCode, 0);
}

TEST_F(RunTest, WritesNothingWhenTheCheckAlreadyAnswersInformationOrOnADryRun) {
  const struct {
    UserLocale locale;
    std::vector<std::string> args;
    int exitCode;
    std::string said;
  } kCases[] = {
      {kChineseTaiwan, {"--fix"}, 0, "Nothing to change"},
      {kKorean, {"--fix"}, 0, "Nothing to change"},
      {kEnglishUs,
       {"--dry-run"},
       1,
       R"(Would change short date (sShortDate) from "M/d/yyyy" to "yyyy/M/d".)"},
      {kEnglishUs, {"--fix", "--dry-run", "--json"}, 1, R"("applied":false)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.said);
    Hold(c.locale, "2");
    const auto stored = host_.stored;
    const dfcheck::Output output = RunWith(c.args);
    EXPECT_EQ(output.exitCode, c.exitCode);
    EXPECT_NE(output.out.find(c.said), std::string::npos) << output.out;
    EXPECT_EQ(host_.stored, stored);
    EXPECT_FALSE(host_.copy.exists);
    EXPECT_EQ(host_.announcements, 0);
  }
}

TEST_F(RunTest, AFailedWritePutsTheEarlierValuesBack) {
  Hold(WithFormat(kKorean, "M/d/yyyy", "/", 5), "0");
  const auto stored = host_.stored;
  host_.refused = {UserItem::CalendarType};  // after the short date was written
  dfcheck::Output output = RunWith({"--fix"});
  EXPECT_EQ(output.exitCode, 2);
  EXPECT_NE(
      output.err.find("could not set calendar type (iCalendarType): Access is denied (error 5)"),
      std::string::npos)
      << output.err;
  EXPECT_EQ(host_.stored, stored);
  EXPECT_FALSE(host_.copy.exists);

  host_.refused.clear();
  host_.saveFails = true;
  output = RunWith({"--fix"});
  EXPECT_EQ(output.exitCode, 2);
  EXPECT_NE(output.err.find("The disk is full"), std::string::npos);
  EXPECT_EQ(host_.stored, stored);
}

TEST_F(RunTest, UndoRestoresOddValuesExactly) {
  Hold(kEnglishUs, "0");
  // A pattern with quotes and a non-ASCII letter, beside a separator and an
  // order that are not its own.
  const Stored odd = DataOf({{UserItem::ShortDate, "dd 'de' MMMM \xC3\xA9 yy"},
                             {UserItem::DateSep, "~"},
                             {UserItem::DateOrder, "2"},
                             {UserItem::CalendarType, "1"}});
  host_.stored = odd;
  host_.NewProcess();
  EXPECT_EQ(RunWith({"--fix"}).exitCode, 0);
  EXPECT_NE(host_.stored, odd);
  EXPECT_EQ(RunWith({"--undo"}).exitCode, 1);
  EXPECT_EQ(host_.stored, odd);
}

TEST_F(RunTest, UndoWithNothingSavedSaysSo) {
  Hold(kEnglishUs, "0");
  const dfcheck::Output output = RunWith({"--undo"});
  EXPECT_EQ(output.exitCode, 1);
  EXPECT_NE(output.out.find("Nothing to undo"), std::string::npos);
  EXPECT_EQ(host_.announcements, 0);
  EXPECT_EQ(host_.StoredTexts().at(UserItem::ShortDate), "M/d/yyyy");
}

// The text in the user's language of Windows' own texts, or as --lang
// says; the JSON and the exit code are the same in every language.
TEST_F(RunTest, SpeaksTheUsersLanguageAndWritesTheSameJsonInEvery) {
  const struct {
    std::uint16_t userInterface;
    std::vector<std::string> args;
    const char* said;
  } kCases[] = {
      {0x0409, {}, "Short date (sShortDate): "},
      {0x0404, {}, "簡短日期（sShortDate）："},
      {0x0C04, {}, "簡短日期（sShortDate）："},
      {0x0804, {}, "Short date (sShortDate): "},
      {0x0409, {"--lang", "zh-TW"}, "簡短日期（sShortDate）："},
      {0x0404, {"--lang", "en"}, "Short date (sShortDate): "},
      {0x0404, {"--help"}, "用法：dfcheck"},
      {0x0409, {"--help", "--lang", "zh-TW"}, "用法：dfcheck"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.said);
    Hold(kEnglishUs, "0");
    host_.userInterfaceLanguage = c.userInterface;
    EXPECT_NE(RunWith(c.args).out.find(c.said), std::string::npos);
  }

  for (const std::vector<std::string>& action :
       {std::vector<std::string>{}, {"--dry-run"}, {"--fix"}, {"--undo"}, {"--undo"}}) {
    std::string json[2], lastLine[2];
    int exitCode[2];
    for (const int chinese : {0, 1}) {
      Hold(kEnglishUs, "0");
      if (action == std::vector<std::string>{"--undo"}) RunWith({"--fix"});
      std::vector<std::string> args = action;
      args.insert(args.end(), {"--lang", chinese ? "zh-TW" : "en"});
      const dfcheck::Output text = RunWith(args);
      lastLine[chinese] = LastLine(text.out);
      exitCode[chinese] = text.exitCode;
      Hold(kEnglishUs, "0");
      if (action == std::vector<std::string>{"--undo"}) RunWith({"--fix"});
      args.push_back("--json");
      json[chinese] = RunWith(args).out;
    }
    EXPECT_EQ(json[0], json[1]);
    EXPECT_EQ(exitCode[0], exitCode[1]);
    EXPECT_NE(lastLine[0], lastLine[1]);
    const std::string word = exitCode[0] == 0 ? "Information: " : "Error: ";
    EXPECT_EQ(lastLine[0].rfind(word, 0), 0u) << lastLine[0];
    EXPECT_EQ(lastLine[1].rfind(word, 0), 0u) << lastLine[1];
  }

  for (const std::vector<std::string>& args : {std::vector<std::string>{"--lang", "fr"},
                                               {"--lang"},
                                               {"--lang", "zh-TW", "--lang", "en"}}) {
    const dfcheck::Output output = RunWith(args);
    EXPECT_EQ(output.exitCode, 2);
    EXPECT_NE(output.err.find("dfcheck [--json]"), std::string::npos) << output.err;  // the usage
  }
  // A refusal is told in the language asked for, whatever else is wrong.
  EXPECT_EQ(RunWith({"--frobnicate", "--lang", "zh-TW"}).err.rfind("dfcheck: 無法辨識的參數", 0),
            0u);
  host_.userInterfaceLanguage = 0x0404;
  EXPECT_NE(
      RunWith({"--lang", "fr"}).err.find(R"(dfcheck: --lang 只能接 zh-TW 或 en，不能接 "fr")"),
      std::string::npos);
}

// No locale is held, and the account is one that a normal run refuses with exit code 2, so both
// options must be answered before those are looked at.
TEST_F(RunTest, HelpAndVersionNeedNoLocale) {
  host_.account = dfcheck::Account::ServiceAccount;
  EXPECT_EQ(RunWith({"/?"}).exitCode, 0);
  const dfcheck::Output output = RunWith({"--version"});
  EXPECT_EQ(output.exitCode, 0);
  // Searching backwards from position 0 can only match at the very start, so this tests the prefix
  // and leaves the version itself open.
  EXPECT_EQ(output.out.rfind("dfcheck ", 0), 0u);
}

}  // namespace
