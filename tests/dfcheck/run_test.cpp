// dfcheck as a script meets it, with the system faked: exit codes, the
// output, and the user's values before and after.
#include "dfcheck/run.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/dfcheck/fake_host.h"
#include "tests/dfcheck/user_locale.h"

namespace {

using dfcheck::UserItem;

// The messages in code page 950, which the fake host passes through.
const std::string kCannotOperate = "yyyy/mm/dd \xB5\x4C\xAA\x6B\xBE\xDE\xA7\x40";
const std::string kCanOperate = "yyyy/mm/dd \xA5\x69\xA5\x48\xBE\xDE\xA7\x40";

std::string LastLine(const std::string& text) {
  const std::string lines = text.substr(0, text.size() - 1);  // without the final "\n"
  return lines.substr(lines.rfind('\n') + 1);
}

class RunTest : public ::testing::Test {
 protected:
  // The user's locale, and the values the system stores for it.
  void Hold(const UserLocale& locale, const std::string& order) {
    LoadUserLocale(fake_, locale);
    host_.Hold(locale.shortDate, locale.dateSep, order, std::to_string(locale.calendarType));
  }
  dfcheck::Output RunWith(const std::vector<std::string>& args) {
    dfcheck::Output output = dfcheck::Run(args, host_);
    EXPECT_TRUE(output.out.empty() || output.out.back() == '\n');
    if (output.exitCode == dfcheck::kExitCannotRun) {
      EXPECT_EQ(output.out, "");
    }
    return output;
  }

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
           R"( (short date "M/d/yyyy" puts the month first; set "yyyy/M/d"))"},
      {kChineseTaiwan, 0, "Information: " + kCanOperate + R"( (short date "yyyy/M/d"))"},
      {kKorean, 0,
       "Information: " + kCanOperate +
           R"( (short date "yyyy. M. d."; its separator ". " is longer than one character, so the reader takes "/"))"},
      {WithFormat(kKorean, "yyyy. M. d.", ". ", 5), 1,
       "Error: " + kCannotOperate +
           R"( (calendar 5 (Korean Tangun Era) counts the year in its era; set calendar 1 (Gregorian)))"},
      {WithFormat(kEnglishUs, "d.M.yy", ".", 1), 1,
       "Error: " + kCannotOperate +
           R"( (short date "d.M.yy" puts the day first, date separator "." is not "/"; set "yy/M/d"))"},
      // A value from outside can neither end the line nor hide in it.
      {WithFormat(kEnglishUs, "d/M/yyyy\n\"x\"", "/", 1), 1,
       "Error: " + kCannotOperate +
           R"( (short date "d/M/yyyy\u000a\"x\"" puts the day first; set "yyyy/M/d"))"},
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

TEST_F(RunTest, JsonIsOneLineOfAscii) {
  Hold(WithFormat(kKorean, "yyyy. M. d.", ". ", 5), "2");
  const dfcheck::Output output = RunWith({"--json"});
  EXPECT_EQ(output.exitCode, 1);
  ASSERT_FALSE(output.out.empty());
  EXPECT_EQ(output.out.find('\n'), output.out.size() - 1);
  for (const char c : output.out) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << int(c);
  EXPECT_NE(output.out.find(R"("outcome":"Error")"), std::string::npos);
  EXPECT_NE(output.out.find(R"("locale":{"name":"ko-KR","id":1042})"), std::string::npos);
  EXPECT_NE(output.out.find(R"("calendar":{"type":5,"name":"Korean Tangun Era"})"),
            std::string::npos);
  EXPECT_NE(output.out.find(R"("suggestion":{"shortDate":null,"calendarType":1,)"),
            std::string::npos);
}

TEST_F(RunTest, CalledWronglyItWritesTheUsageToStderrAndNothingElse) {
  Hold(kEnglishUs, "0");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--frobnicate"}, {"--fix", "--undo"}, {"--fix", "--fix"}}) {
    const dfcheck::Output output = RunWith(args);
    EXPECT_EQ(output.exitCode, 2);
    EXPECT_NE(output.err.find("Usage: dfcheck"), std::string::npos);
  }
  EXPECT_FALSE(host_.saved.exists);
  EXPECT_EQ(host_.stored.at(UserItem::ShortDate), "M/d/yyyy");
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
  EXPECT_FALSE(host_.saved.exists);
  EXPECT_EQ(host_.stored.at(UserItem::ShortDate), "M/d/yyyy");
}

TEST_F(RunTest, FixSavesTheOriginalsOnceWritesTheSuggestionAndChecksAgain) {
  Hold(kEnglishUs, "0");
  dfcheck::Output output = RunWith({"--fix"});
  EXPECT_EQ(output.exitCode, 0);
  EXPECT_EQ(LastLine(output.out), "Information: " + kCanOperate + R"( (short date "yyyy/M/d"))");
  EXPECT_EQ(host_.stored.at(UserItem::ShortDate), "yyyy/M/d");
  EXPECT_EQ(host_.announcements, 1);
  const std::map<UserItem, std::string> original{{UserItem::ShortDate, "M/d/yyyy"},
                                                 {UserItem::DateSep, "/"},
                                                 {UserItem::DateOrder, "0"},
                                                 {UserItem::CalendarType, "1"}};
  const dfcheck::SavedKey copy{true,
                               {{"sShortDate", "M/d/yyyy"},
                                {"sDate", "/"},
                                {"iDate", "0"},
                                {"iCalendarType", "1"},
                                {"Complete", "1"}}};
  EXPECT_EQ(host_.saved.values, copy.values);

  // The user changes the format again; a second fix keeps the first original.
  host_.Hold("dd-MM-yyyy", "-", "1", "1");
  output = RunWith({"--fix"});
  EXPECT_EQ(output.exitCode, 0);
  EXPECT_EQ(host_.stored.at(UserItem::ShortDate), "yyyy/MM/dd");
  EXPECT_EQ(host_.saved.values, copy.values);

  // The undo puts back the first original; its exit code is the check's.
  output = RunWith({"--undo"});
  EXPECT_EQ(output.exitCode, 1);
  EXPECT_EQ(host_.stored, original);
  EXPECT_FALSE(host_.saved.exists);
  EXPECT_EQ(host_.announcements, 3);
}

TEST_F(RunTest, FixChangesTheCalendarOnlyWhereTheSuggestionNeedsIt) {
  Hold(WithFormat(kKorean, "M/d/yyyy", "/", 5), "0");
  const dfcheck::Output output = RunWith({"--fix"});
  EXPECT_EQ(output.exitCode, 0) << output.out;
  EXPECT_EQ(host_.stored.at(UserItem::ShortDate), "yyyy/M/d");
  EXPECT_EQ(host_.stored.at(UserItem::CalendarType), "1");

  host_.saved = {};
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
      {kEnglishUs, {"--dry-run"}, 1, R"(Would set sShortDate "M/d/yyyy" -> "yyyy/M/d")"},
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
    EXPECT_FALSE(host_.saved.exists);
    EXPECT_EQ(host_.announcements, 0);
  }
}

TEST_F(RunTest, AFailedWritePutsTheEarlierValuesBack) {
  Hold(WithFormat(kKorean, "M/d/yyyy", "/", 5), "0");
  const auto stored = host_.stored;
  host_.refused = {UserItem::CalendarType};  // after the short date was written
  dfcheck::Output output = RunWith({"--fix"});
  EXPECT_EQ(output.exitCode, 2);
  EXPECT_NE(output.err.find("could not set iCalendarType: Access is denied (error 5)"),
            std::string::npos)
      << output.err;
  EXPECT_EQ(host_.stored, stored);
  EXPECT_FALSE(host_.saved.exists);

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
  const std::map<UserItem, std::string> odd{{UserItem::ShortDate, "dd 'de' MMMM \xC3\xA9 yy"},
                                            {UserItem::DateSep, "~"},
                                            {UserItem::DateOrder, "2"},
                                            {UserItem::CalendarType, "1"}};
  host_.stored = odd;
  fake_.Answer(locale_item::kShortDate, odd.at(UserItem::ShortDate));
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
  EXPECT_EQ(host_.stored.at(UserItem::ShortDate), "M/d/yyyy");
}

TEST_F(RunTest, HelpAndVersionNeedNoLocale) {
  host_.account = dfcheck::Account::ServiceAccount;
  EXPECT_EQ(RunWith({"/?"}).exitCode, 0);
  const dfcheck::Output output = RunWith({"--version"});
  EXPECT_EQ(output.exitCode, 0);
  EXPECT_EQ(output.out.rfind("dfcheck ", 0), 0u);
}

}  // namespace
