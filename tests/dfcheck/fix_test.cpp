// --fix and --undo with the system faked: a process killed after any single
// write, saved copies that cannot be trusted, the lock, and what is listed.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dfcheck/core/run.h"
#include "tests/dfcheck/fake_host.h"
#include "tests/dfcheck/user_locale.h"

namespace {

using dfcheck::UserItem;
using Stored = std::map<UserItem, std::string>;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class FixTest : public ::testing::Test {
 protected:
  // The user's stored values over the locale's defaults; an item left out is not stored.
  void Hold(const UserLocale& locale, const Stored& stored) {
    LoadUserLocale(fake_, locale);
    host_.Hold(locale.shortDate, locale.dateSep, "0", std::to_string(locale.calendarType));
    host_.stored = stored;
    host_.storedNotText.clear();
    host_.saved = {};
    host_.announcements = 0;
    host_.NewProcess();
  }
  // The run in a process of its own, killed after its write number `kill`;
  // false when it made no more writes than that.
  bool KilledIn(const std::vector<std::string>& args, int kill) {
    host_.NewProcess();
    host_.killAfterWrite = kill;
    dfcheck::Run(args, host_, fake_);
    const bool killed = host_.dropped > 0;
    host_.killAfterWrite = 0;
    return killed;
  }
  dfcheck::Output RunWith(const std::vector<std::string>& args) {
    host_.NewProcess();
    const dfcheck::Output output = dfcheck::Run(args, host_, fake_);
    if (output.exitCode == dfcheck::kExitCannotRun) {
      EXPECT_EQ(output.out, "");
    }
    return output;
  }
  bool CopyIsWhole() const { return host_.saved.values.count("Complete") != 0; }

  FakeLocale fake_;
  FakeHost host_{fake_};
};

const Stored kUsDefaults{{UserItem::ShortDate, "M/d/yyyy"},
                         {UserItem::DateSep, "/"},
                         {UserItem::DateOrder, "0"},
                         {UserItem::CalendarType, "1"}};
const Stored kGerman{{UserItem::ShortDate, "d.M.yyyy"},
                     {UserItem::DateSep, "."},
                     {UserItem::DateOrder, "1"},
                     {UserItem::CalendarType, "1"}};
// Only the short date stored; the rest as the locale gives it.
const Stored kMostlyAbsent{{UserItem::ShortDate, "dd-MM-yyyy"}};
// Two writes: the short date and the calendar.
const Stored kKoreanEra{{UserItem::ShortDate, "M/d/yyyy"},
                        {UserItem::DateSep, "/"},
                        {UserItem::DateOrder, "0"},
                        {UserItem::CalendarType, "5"}};

struct Start {
  const char* name;
  UserLocale locale;
  Stored stored;
};
const Start kStarts[] = {{"en-US", kEnglishUs, kUsDefaults},
                         {"de-DE", kEnglishUs, kGerman},
                         {"absent", kEnglishUs, kMostlyAbsent},
                         {"Korean era", kKorean, kKoreanEra}};

TEST_F(FixTest, AKillAfterAnyWriteOfAFixLeavesWhatTheNextRunEndsExactly) {
  for (const Start& start : kStarts) {
    for (int kill = 1;; ++kill) {
      SCOPED_TRACE(std::string(start.name) + ", killed after write " + std::to_string(kill));
      const auto killedFix = [&] {
        Hold(start.locale, start.stored);
        return KilledIn({"--fix"}, kill);
      };
      if (!killedFix()) break;  // every write has had its turn
      EXPECT_NE(RunWith({"--undo"}).exitCode, 2);
      EXPECT_EQ(host_.stored, start.stored);
      EXPECT_FALSE(CopyIsWhole());

      ASSERT_TRUE(killedFix());
      EXPECT_EQ(RunWith({"--fix"}).exitCode, 0);
      EXPECT_TRUE(CopyIsWhole());
      EXPECT_NE(RunWith({"--undo"}).exitCode, 2);
      EXPECT_EQ(host_.stored, start.stored);
      EXPECT_FALSE(host_.saved.exists);
    }
  }
}

TEST_F(FixTest, AKillAfterAnyWriteOfAnUndoLeavesWhatTheNextRunEndsExactly) {
  for (const Start& start : kStarts) {
    for (int kill = 1;; ++kill) {
      SCOPED_TRACE(std::string(start.name) + ", killed after write " + std::to_string(kill));
      const auto killedUndo = [&] {
        Hold(start.locale, start.stored);
        EXPECT_EQ(RunWith({"--fix"}).exitCode, 0);
        return KilledIn({"--undo"}, kill);
      };
      if (!killedUndo()) break;
      EXPECT_NE(RunWith({"--undo"}).exitCode, 2);
      EXPECT_EQ(host_.stored, start.stored);
      EXPECT_FALSE(host_.saved.exists);

      ASSERT_TRUE(killedUndo());
      EXPECT_NE(RunWith({"--fix"}).exitCode, 2);
      EXPECT_NE(RunWith({"--undo"}).exitCode, 2);
      EXPECT_EQ(host_.stored, start.stored);
      EXPECT_FALSE(host_.saved.exists);
    }
  }
}

TEST_F(FixTest, RefusesASavedCopyWithAnyInvalidValueAndChangesNothing) {
  const std::map<std::string, std::string> kWhole{{"sShortDate", "d.M.yyyy"},
                                                  {"sDate", "."},
                                                  {"iDate", "1"},
                                                  {"iCalendarType", "1"},
                                                  {"Complete", "1"}};
  const struct {
    const char* name;
    const char* value;  // nullptr: left out
    const char* fault;
    const char* reported = nullptr;  // the value named, when another
  } kCases[] = {
      {"iCalendarType", "abc", "is not a calendar that Windows defines"},
      {"iCalendarType", "99", "is not a calendar that Windows defines"},
      {"iCalendarType", "13", "is not a calendar that Windows defines"},
      {"iCalendarType", "01", "is not a calendar that Windows defines"},
      {"iDate", "7", "is not 0, 1 or 2"},
      {"iDate", "", "is not 0, 1 or 2"},
      {"sDate", "", "is not 1 to 3 characters long"},
      {"sDate", "....", "is not 1 to 3 characters long"},
      {"sShortDate", "", "is not 1 to 80 characters long"},
      {"sShortDate", nullptr, "is neither saved nor listed as absent"},
      {"Complete", "yes", "is not \"1\""},
      {"Absent", "sDate", "is saved and also listed as absent", "sDate"},
      {"Absent", "sTime", "names a value that dfcheck does not save"},
  };
  const std::string kLong(81, 'd');
  std::vector<std::map<std::string, std::string>> copies;
  std::vector<std::string> expected;
  for (const auto& c : kCases) {
    auto copy = kWhole;
    if (c.value != nullptr)
      copy[c.name] = c.value;
    else
      copy.erase(c.name);
    copies.push_back(copy);
    expected.push_back(std::string("its value ") + (c.reported ? c.reported : c.name) + " " +
                       c.fault);
  }
  copies.push_back(kWhole);
  copies.back()["sShortDate"] = kLong;
  expected.push_back("its value sShortDate is not 1 to 80 characters long");

  for (std::size_t i = 0; i <= copies.size(); ++i) {
    for (const char* action : {"--undo", "--fix", "--dry-run"}) {
      SCOPED_TRACE(std::string(action) + ", copy " + std::to_string(i));
      Hold(kEnglishUs, kUsDefaults);
      std::string fault;
      if (i < copies.size()) {
        host_.SaveAll(copies[i]);
        fault = expected[i];
      } else {  // a value of another kind than text
        host_.SaveAll(kWhole);
        host_.saved.values["iDate"].reset();
        fault = "its value iDate is not text";
      }
      const dfcheck::SavedKey copy = host_.saved;
      const dfcheck::Output output = RunWith({action});
      EXPECT_EQ(output.exitCode, 2);
      EXPECT_TRUE(Contains(output.err, "HKCU\\Software\\DateFormatCheck cannot be used: " + fault))
          << output.err;
      EXPECT_TRUE(Contains(output.err, "Nothing was changed. Delete the key")) << output.err;
      EXPECT_EQ(host_.stored, kUsDefaults);
      EXPECT_EQ(host_.saved.values, copy.values);
      EXPECT_EQ(host_.announcements, 0);
    }
  }
}

TEST_F(FixTest, AnUnfinishedCopyIsNoCopyAndTheNextFixReplacesIt) {
  Hold(kEnglishUs, kUsDefaults);
  host_.SaveAll({{"sShortDate", "d.M.yyyy"}, {"sDate", "."}});  // a fix killed while saving
  dfcheck::Output output = RunWith({"--undo"});
  EXPECT_EQ(output.exitCode, 1);
  EXPECT_TRUE(Contains(output.out, "Nothing to undo: the copy under")) << output.out;
  EXPECT_EQ(host_.stored, kUsDefaults);

  EXPECT_EQ(RunWith({"--fix"}).exitCode, 0);
  EXPECT_EQ(host_.saved.values.at("sShortDate"), "M/d/yyyy");
  EXPECT_EQ(host_.saved.values.at("sDate"), "/");
  EXPECT_EQ(RunWith({"--undo"}).exitCode, 1);
  EXPECT_EQ(host_.stored, kUsDefaults);
}

TEST_F(FixTest, OnlyOneRunAtATimeChangesTheSettings) {
  Hold(kEnglishUs, kUsDefaults);
  host_.lockedElsewhere = true;
  for (const char* action : {"--fix", "--undo"}) {
    const dfcheck::Output output = RunWith({action});
    EXPECT_EQ(output.exitCode, 2);
    EXPECT_TRUE(Contains(output.err, "another dfcheck is changing these settings")) << output.err;
  }
  EXPECT_EQ(RunWith({}).exitCode, 1);  // reading needs no lock
  EXPECT_EQ(RunWith({"--dry-run"}).exitCode, 1);
  EXPECT_EQ(host_.stored, kUsDefaults);
  EXPECT_FALSE(host_.saved.exists);

  host_.lockedElsewhere = false;
  EXPECT_EQ(RunWith({"--fix"}).exitCode, 0);
  EXPECT_EQ(RunWith({"--undo"}).exitCode, 1);
  EXPECT_EQ(host_.writesWithoutLock, 0);
  EXPECT_FALSE(host_.locked);  // released at the end of each run
}

TEST_F(FixTest, AValueAbsentBeforeTheFixIsAbsentAfterTheUndo) {
  Hold(kEnglishUs, kMostlyAbsent);
  EXPECT_EQ(RunWith({"--fix"}).exitCode, 0);
  EXPECT_EQ(host_.saved.values.at("Absent"), "iCalendarType sDate iDate");
  EXPECT_EQ(host_.stored.at(UserItem::DateSep), "/");
  EXPECT_EQ(RunWith({"--undo"}).exitCode, 1);
  EXPECT_EQ(host_.stored, kMostlyAbsent);
}

TEST_F(FixTest, NeverFixesAStoredValueThatItCouldNotPutBack) {
  const std::string kQuoted = "d/M/yyyy '";  // and a quoted text up to the length
  const auto pattern = [&](std::size_t length) {
    return kQuoted + std::string(length - kQuoted.size() - 1, 'x') + "'";
  };
  for (const std::size_t length : {std::size_t{100}, std::size_t{1210}}) {
    SCOPED_TRACE(length);
    Stored stored = kUsDefaults;
    stored[UserItem::ShortDate] = pattern(length);
    for (const char* action : {"--fix", "--dry-run"}) {
      Hold(kEnglishUs, stored);
      const dfcheck::Output output = RunWith({action});
      EXPECT_EQ(output.exitCode, 2);
      EXPECT_TRUE(Contains(output.err, "International value sShortDate is not 1 to 80 characters"))
          << output.err;
      EXPECT_TRUE(Contains(output.err, "Set the value by hand")) << output.err;
      EXPECT_EQ(host_.stored, stored);
      EXPECT_FALSE(host_.saved.exists);
    }
  }
  Hold(kEnglishUs, kUsDefaults);
  host_.storedNotText = {UserItem::DateOrder};
  const dfcheck::Output output = RunWith({"--fix"});
  EXPECT_EQ(output.exitCode, 2);
  EXPECT_TRUE(Contains(output.err, "International value iDate: it is not text")) << output.err;
  EXPECT_FALSE(host_.saved.exists);

  // 80 characters: the locale service refuses it back, so the undo stores it directly.
  Stored stored = kUsDefaults;
  stored[UserItem::ShortDate] = pattern(80);
  Hold(kEnglishUs, stored);
  const dfcheck::Output fix = RunWith({"--fix"});
  EXPECT_EQ(fix.exitCode, 0) << fix.err;
  EXPECT_EQ(RunWith({"--undo"}).exitCode, 1);
  EXPECT_EQ(host_.stored, stored);
  EXPECT_EQ(host_.announcements, 2);
}

TEST_F(FixTest, AnUndoThatCannotRemoveTheCopyPutsBackWhatItChanged) {
  Hold(kEnglishUs, kGerman);
  EXPECT_EQ(RunWith({"--fix"}).exitCode, 0);
  const Stored fixed = host_.stored;
  const dfcheck::SavedKey copy = host_.saved;
  host_.removeSavedFails = true;
  const dfcheck::Output output = RunWith({"--undo"});
  EXPECT_EQ(output.exitCode, 2);
  EXPECT_TRUE(Contains(output.err,
                       "could not remove the saved copy under "
                       "HKCU\\Software\\DateFormatCheck: Access is denied (error 5). "
                       "The values that the undo had changed are back as they were"))
      << output.err;
  EXPECT_EQ(host_.stored, fixed);
  EXPECT_EQ(host_.saved.values, copy.values);
}

TEST_F(FixTest, ListsEveryValueThatChangesTheDerivedOnesIncluded) {
  const struct {
    Stored stored;
    std::vector<std::string> lines;
  } kCases[] = {
      {kGerman,
       {R"(sShortDate "d.M.yyyy" -> "yyyy/M/d")", R"(sDate "." -> "/")", R"(iDate "1" -> "2")"}},
      {kUsDefaults, {R"(sShortDate "M/d/yyyy" -> "yyyy/M/d")", R"(iDate "0" -> "2")"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.lines.front());
    Hold(kEnglishUs, c.stored);
    const dfcheck::Output dryRun = RunWith({"--dry-run"});
    const dfcheck::Output fix = RunWith({"--fix"});
    const dfcheck::Output undo = RunWith({"--undo"});
    for (const std::string& line : c.lines) {
      EXPECT_TRUE(Contains(dryRun.out, "Would set " + line + "\n")) << dryRun.out;
      EXPECT_TRUE(Contains(fix.out, "Set " + line + "\n")) << fix.out;
    }
    EXPECT_EQ(Contains(dryRun.out, "sDate"), c.lines.size() == 3) << dryRun.out;
    EXPECT_EQ(Contains(fix.out, "sDate"), c.lines.size() == 3) << fix.out;
    EXPECT_TRUE(Contains(undo.out, R"(Restored iDate ")")) << undo.out;
  }
  Hold(kEnglishUs, kGerman);
  const dfcheck::Output json = RunWith({"--fix", "--json"});
  EXPECT_TRUE(Contains(json.out, R"({"setting":"sDate","from":".","to":"/"})")) << json.out;
  EXPECT_TRUE(Contains(json.out, R"({"setting":"iDate","from":"1","to":"2"})")) << json.out;
}

TEST_F(FixTest, EveryActionExitsWithTheChecksAnswerOrTwoHavingChangedNothing) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    bool fixedBefore;
    bool lockedElsewhere;
    int exitCode;
  } kCases[] = {
      {"check, Error", {}, false, false, 1},
      {"check, after a fix", {}, true, false, 0},
      {"dry run", {"--dry-run"}, false, false, 1},
      {"fix", {"--fix"}, false, false, 0},
      {"fix, nothing to change", {"--fix"}, true, false, 0},
      {"undo, back to Error", {"--undo"}, true, false, 1},
      {"undo, nothing saved", {"--undo"}, false, false, 1},
      {"fix, locked", {"--fix"}, false, true, 2},
      {"undo, locked", {"--undo"}, true, true, 2},
      {"help", {"--help"}, false, false, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Hold(kEnglishUs, kUsDefaults);
    if (c.fixedBefore) {
      EXPECT_EQ(RunWith({"--fix"}).exitCode, 0);
    }
    const Stored stored = host_.stored;
    const dfcheck::SavedKey copy = host_.saved;
    host_.lockedElsewhere = c.lockedElsewhere;
    EXPECT_EQ(RunWith(c.args).exitCode, c.exitCode);
    host_.lockedElsewhere = false;
    if (c.exitCode == 2) {
      EXPECT_EQ(host_.stored, stored);
      EXPECT_EQ(host_.saved.values, copy.values);
    }
  }
}

}  // namespace
