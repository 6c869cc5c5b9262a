// --fix and --undo with the system faked: a process killed after any single
// write, what the user changes between a fix and an undo, saved copies that
// cannot be trusted or are not dfcheck's, the lock, the policy, and what is
// listed.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dfcheck/core/run.h"
#include "dfcheck/core/saved_copy.h"
#include "tests/dfcheck/fake_host.h"
#include "tests/dfcheck/user_locale.h"

namespace {

using dfcheck::DataOfText;
using dfcheck::RegistryData;
using dfcheck::UserItem;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class FixTest : public ::testing::Test {
 protected:
  // The user's stored values over the locale's defaults; an item left out is not stored.
  void Hold(const UserLocale& locale, const Texts& stored) {
    LoadUserLocale(fake_, locale);
    host_.Hold(locale.shortDate, locale.dateSep, "0", std::to_string(locale.calendarType));
    host_.localeName = locale.name;
    host_.stored = DataOf(stored);
    host_.storedNotText.clear();
    host_.copy = host_.legacy = {};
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
  // The user sets a format by hand, as the settings panel writes it.
  void UserSets(const Texts& values) {
    for (const auto& [item, text] : values) host_.stored[item] = DataOfText(text);
  }
  // A fresh check, as a program started now gets it.
  int FreshCheck() { return RunWith({}).exitCode; }

  FakeLocale fake_;
  FakeHost host_{fake_};
};

const Texts kUsDefaults{{UserItem::ShortDate, "M/d/yyyy"},
                        {UserItem::DateSep, "/"},
                        {UserItem::DateOrder, "0"},
                        {UserItem::CalendarType, "1"}};
const Texts kGerman{{UserItem::ShortDate, "d.M.yyyy"},
                    {UserItem::DateSep, "."},
                    {UserItem::DateOrder, "1"},
                    {UserItem::CalendarType, "1"}};
const Texts kFrench{{UserItem::ShortDate, "dd/MM/yyyy"},
                    {UserItem::DateSep, "/"},
                    {UserItem::DateOrder, "1"},
                    {UserItem::CalendarType, "1"}};
// Only the short date stored; the rest as the locale gives it.
const Texts kMostlyAbsent{{UserItem::ShortDate, "dd-MM-yyyy"}};
// Two writes: the short date and the calendar.
const Texts kKoreanEra{{UserItem::ShortDate, "M/d/yyyy"},
                       {UserItem::DateSep, "/"},
                       {UserItem::DateOrder, "0"},
                       {UserItem::CalendarType, "5"}};
const UserLocale kGermany{"de-DE", 0x0407, 1252, {}, "d.M.yyyy", ".", 1, 0, {}, {}};
const UserLocale kFrance{"fr-FR", 0x040C, 1252, {}, "dd/MM/yyyy", "/", 1, 0, {}, {}};

Texts With(Texts values, const Texts& changes) {
  for (const auto& [item, text] : changes) values[item] = text;
  return values;
}

struct Start {
  const char* name;
  UserLocale locale;
  Texts stored;
};
const Start kStarts[] = {{"en-US", kEnglishUs, kUsDefaults},
                         {"de-DE", kGermany, kGerman},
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
      EXPECT_EQ(host_.stored, DataOf(start.stored));
      EXPECT_FALSE(host_.CopyIsWhole());

      ASSERT_TRUE(killedFix());
      EXPECT_EQ(RunWith({"--fix"}).exitCode, 0);
      EXPECT_TRUE(host_.CopyIsWhole());
      EXPECT_NE(RunWith({"--undo"}).exitCode, 2);
      EXPECT_EQ(host_.stored, DataOf(start.stored));
      EXPECT_FALSE(host_.copy.exists);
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
      EXPECT_EQ(host_.stored, DataOf(start.stored));
      EXPECT_FALSE(host_.copy.exists);

      ASSERT_TRUE(killedUndo());
      EXPECT_NE(RunWith({"--fix"}).exitCode, 2);
      EXPECT_NE(RunWith({"--undo"}).exitCode, 2);
      EXPECT_EQ(host_.stored, DataOf(start.stored));
      EXPECT_FALSE(host_.copy.exists);
    }
  }
}

// A second fix after the user chose another format updates the copy; a kill
// after any of its writes leaves a copy that the undo ends at that choice.
TEST_F(FixTest, AKillAfterAnyWriteOfASecondFixKeepsTheUsersLatestChoice) {
  const Texts chosen = With(
      kGerman,
      {{UserItem::ShortDate, "dd-MM-yyyy"}, {UserItem::DateSep, "-"}, {UserItem::DateOrder, "1"}});
  for (int kill = 1;; ++kill) {
    SCOPED_TRACE("killed after write " + std::to_string(kill));
    Hold(kGermany, kGerman);
    ASSERT_EQ(RunWith({"--fix"}).exitCode, 0);
    UserSets(chosen);
    if (!KilledIn({"--fix"}, kill)) break;
    EXPECT_TRUE(host_.CopyIsWhole());
    EXPECT_NE(RunWith({"--fix"}).exitCode, 2);
    EXPECT_NE(RunWith({"--undo"}).exitCode, 2);
    EXPECT_EQ(host_.stored, DataOf(chosen));
    EXPECT_FALSE(host_.copy.exists);
  }
}

// What a user does between a fix and an undo, and where each ends.
TEST_F(FixTest, TheUndoPutsBackOnlyWhatStillHoldsWhatTheFixLeft) {
  const Texts dashes{
      {UserItem::ShortDate, "dd-MM-yyyy"}, {UserItem::DateSep, "-"}, {UserItem::DateOrder, "1"}};
  const Texts calendar2{{UserItem::CalendarType, "2"}};
  const struct {
    const char* name;
    UserLocale locale;
    Texts start;
    std::vector<std::string> fix;
    Texts changed;                               // by the user after the fix
    std::vector<std::vector<std::string>> then;  // the runs after the change
    int exitCode;                                // of the last of them
    Texts end;
    std::string said;
  } kCases[] = {
      {"short date by hand",
       kGermany,
       kGerman,
       {"--fix"},
       dashes,
       {{"--undo"}},
       1,
       With(kGerman, dashes),
       R"(Kept sShortDate "dd-MM-yyyy": changed since the fix (the fix set "yyyy/M/d"; )"
       R"(before it "d.M.yyyy"))"},
      {"calendar only, which the fix left",
       kGermany,
       kGerman,
       {"--fix"},
       calendar2,
       {{"--undo"}},
       1,
       With(kGerman, calendar2),
       R"(Restored sShortDate "yyyy/M/d" -> "d.M.yyyy")"},
      {"both, the calendar set by the fix",
       kKorean,
       kKoreanEra,
       {"--fix"},
       With(dashes, calendar2),
       {{"--undo"}},
       1,
       With(kKoreanEra, With(dashes, calendar2)),
       R"(Kept iCalendarType "2": changed since the fix (the fix set "1"; before it "5"))"},
      {"the calendar changed back, the short date kept",
       kKorean,
       kKoreanEra,
       {"--fix"},
       {{UserItem::CalendarType, "5"}},
       {{"--undo"}},
       1,
       kKoreanEra,
       R"(Restored sShortDate "yyyy/M/d" -> "M/d/yyyy")"},
      {"a second fix after the user's change",
       kGermany,
       kGerman,
       {"--fix"},
       dashes,
       {{"--fix"}, {"--undo"}},
       1,
       With(kGerman, dashes),
       R"(Restored sShortDate "yyyy/MM/dd" -> "dd-MM-yyyy")"},
      {"forced",
       kGermany,
       kGerman,
       {"--fix"},
       With(dashes, calendar2),
       {{"--undo", "--force"}},
       1,
       kGerman,
       R"(Restored iCalendarType "2" -> "1")"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Hold(c.locale, c.start);
    ASSERT_EQ(RunWith(c.fix).exitCode, 0);
    UserSets(c.changed);
    dfcheck::Output output;
    for (const auto& args : c.then) output = RunWith(args);
    EXPECT_EQ(output.exitCode, c.exitCode) << output.err;
    EXPECT_TRUE(Contains(output.out, c.said + "\n")) << output.out;
    EXPECT_EQ(host_.StoredTexts(), c.end);
    EXPECT_FALSE(host_.copy.exists);
    EXPECT_EQ(output.exitCode, FreshCheck());
  }
}

TEST_F(FixTest, AnUndoUnderAnotherLocaleRestoresNothingUnlessForced) {
  const struct {
    const char* name;
    std::vector<std::vector<std::string>> then;  // after the switch to fr-FR
    int exitCode;
    Texts end;
  } kCases[] = {
      {"undo", {{"--undo"}}, 2, kFrench},
      {"forced", {{"--undo", "--force"}}, 1, kGerman},
      // The logon script's fix saves the new locale's values, which the undo puts back.
      {"fix, then undo", {{"--fix"}, {"--undo"}}, 1, kFrench},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Hold(kGermany, kGerman);
    ASSERT_EQ(RunWith({"--fix"}).exitCode, 0);
    host_.SwitchLocale("fr-FR", kFrench);
    LoadUserLocale(fake_, kFrance);
    dfcheck::Output output;
    for (const auto& args : c.then) output = RunWith(args);
    EXPECT_EQ(output.exitCode, c.exitCode);
    EXPECT_EQ(host_.StoredTexts(), c.end);
    if (c.exitCode == 2) {
      EXPECT_TRUE(Contains(output.err, R"(was saved under "de-DE", and the settings are "fr-FR")"))
          << output.err;
      EXPECT_TRUE(host_.CopyIsWhole());
    } else {
      EXPECT_FALSE(host_.copy.exists);
    }
  }
}

// Any text that the fix can read is put back as its bytes were.
TEST_F(FixTest, TheUndoPutsBackTheStoredBytesExactly) {
  // The bytes of a literal, its own NUL left out.
  const auto data = [](const auto& bytes) {
    return RegistryData{std::string(bytes, sizeof bytes - 1)};
  };
  const struct {
    const char* name;
    UserItem item;
    RegistryData stored;
  } kCases[] = {
      {"data after a NUL", UserItem::ShortDate, data("M\0/\0d\0\0\0x\0y\0z\0\0\0")},
      {"an odd length", UserItem::ShortDate, data("M\0/\0d\0/\0y\0y\0\0\0!")},
      {"no NUL at the end", UserItem::ShortDate, data("M\0/\0d\0/\0y\0y\0")},
      {"an empty separator", UserItem::DateSep, DataOfText("")},
      {"a separator of four", UserItem::DateSep, DataOfText("....")},
      {"an order of 3", UserItem::DateOrder, DataOfText("3")},
      {"a calendar of 01", UserItem::CalendarType, DataOfText("01")},
      {"100 characters", UserItem::ShortDate,
       DataOfText("d/M/yyyy '" + std::string(89, 'x') + "'")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Hold(kEnglishUs, kUsDefaults);
    host_.stored[c.item] = c.stored;
    const Stored before = host_.stored;
    const dfcheck::Output fix = RunWith({"--fix"});
    ASSERT_NE(fix.exitCode, 2) << fix.err;
    EXPECT_NE(host_.stored, before);
    EXPECT_NE(RunWith({"--undo"}).exitCode, 2);
    EXPECT_EQ(host_.stored, before);
  }

  Hold(kEnglishUs, kUsDefaults);
  host_.storedNotText = {UserItem::DateOrder};
  const dfcheck::Output output = RunWith({"--fix"});
  EXPECT_EQ(output.exitCode, 2);
  EXPECT_TRUE(Contains(output.err, "International value iDate: it is not text")) << output.err;
  EXPECT_FALSE(host_.copy.exists);
}

// The copy from a whole one with something changed after it was saved.
TEST_F(FixTest, RefusesACopyThatDoesNotMatchItsMarkAndChangesNothing) {
  Hold(kGermany, kGerman);
  ASSERT_EQ(RunWith({"--fix"}).exitCode, 0);
  const dfcheck::KeyValues whole = host_.copy;
  const Stored fixed = host_.stored;
  std::string before;  // the name of a value before the fix
  for (const auto& [name, data] : whole.values)
    if (Contains(name, "Before.sShortDate")) before = name;
  ASSERT_FALSE(before.empty());
  const struct {
    const char* name;
    std::function<void(dfcheck::KeyValues&)> edit;
    std::string fault;
  } kCases[] = {
      {"a value edited by hand", [&](auto& key) { key.values[before] = DataOfText("d/M/yyyy"); },
       "Complete does not match the values it marks"},
      {"a value removed", [&](auto& key) { key.values.erase(before); },
       "Complete does not match the values it marks"},
      {"a value that is not text", [&](auto& key) { key.values[before].reset(); },
       before + " is not text"},
      {"a mark of another form", [](auto& key) { key.values["Complete"] = DataOfText("1"); },
       "Complete is not a mark that dfcheck writes"},
      {"a mark that is not text", [](auto& key) { key.values["Complete"].reset(); },
       "Complete is not text"},
  };
  for (const auto& c : kCases) {
    for (const char* action : {"--undo", "--fix", "--dry-run"}) {
      SCOPED_TRACE(std::string(c.name) + ", " + action);
      host_.copy = whole;
      c.edit(host_.copy);
      host_.stored = fixed;
      UserSets({{UserItem::ShortDate, "d.M.yyyy"}});  // so that --fix has a change to make
      const Stored stored = host_.stored;
      const dfcheck::KeyValues copy = host_.copy;
      const dfcheck::Output output = RunWith({action});
      EXPECT_EQ(output.exitCode, 2);
      EXPECT_TRUE(Contains(output.err, "SavedSettings cannot be used: its value " + c.fault))
          << output.err;
      EXPECT_TRUE(Contains(output.err, "Nothing was changed. Delete the key")) << output.err;
      EXPECT_EQ(host_.stored, stored);
      EXPECT_EQ(host_.copy.values, copy.values);
    }
  }
}

TEST_F(FixTest, NeverTakesOverOrDeletesWhatIsNotDfchecksOwn) {
  const auto foreign = [](dfcheck::KeyValues& key) {
    key.exists = true;
    key.values[""] = DataOfText("default");
    key.values["Policy"] = std::nullopt;  // a DWORD
    key.values["complete_not"] = DataOfText("1");
  };
  // No mark: refused, and left as it is.
  for (const char* action : {"--fix", "--undo", "--dry-run"}) {
    SCOPED_TRACE(action);
    Hold(kGermany, kGerman);
    foreign(host_.copy);
    const dfcheck::KeyValues copy = host_.copy;
    const dfcheck::Output output = RunWith({action});
    EXPECT_EQ(output.exitCode, 2);
    EXPECT_TRUE(Contains(output.err, "holds values that dfcheck does not write")) << output.err;
    EXPECT_EQ(host_.copy.values, copy.values);
    EXPECT_EQ(host_.StoredTexts(), kGerman);
  }
  Hold(kGermany, kGerman);
  host_.copy = {true, {}, true};  // a subkey
  EXPECT_EQ(RunWith({"--fix"}).exitCode, 2);

  // The key above the copy, where another program keeps its own values.
  Hold(kGermany, kGerman);
  foreign(host_.legacy);
  host_.legacyHasOtherSubkeys = true;
  const dfcheck::KeyValues above = host_.legacy;
  EXPECT_EQ(RunWith({"--fix"}).exitCode, 0);
  EXPECT_EQ(RunWith({"--undo"}).exitCode, 1);
  EXPECT_EQ(host_.StoredTexts(), kGerman);
  EXPECT_EQ(host_.legacy.values, above.values);
  EXPECT_TRUE(host_.legacy.exists);

  // A whole copy with a foreign value beside it: the undo takes only its own.
  Hold(kGermany, kGerman);
  EXPECT_EQ(RunWith({"--fix"}).exitCode, 0);
  host_.copy.values["Note"] = DataOfText("mine");
  EXPECT_EQ(RunWith({"--undo"}).exitCode, 1);
  EXPECT_EQ(host_.StoredTexts(), kGerman);
  EXPECT_EQ(host_.copy.values.size(), 1u);
  EXPECT_TRUE(host_.copy.values.count("Note"));
}

TEST_F(FixTest, AnUnfinishedCopyIsNoCopyAndTheNextFixReplacesIt) {
  Hold(kEnglishUs, kUsDefaults);
  host_.copy = {true,
                {{"1.Before.sShortDate", DataOfText("d.M.yyyy")}}};  // a fix killed while saving
  dfcheck::Output output = RunWith({"--undo"});
  EXPECT_EQ(output.exitCode, 1);
  EXPECT_TRUE(Contains(output.out, "Nothing to undo: what was left under")) << output.out;
  EXPECT_EQ(host_.StoredTexts(), kUsDefaults);

  EXPECT_EQ(RunWith({"--fix"}).exitCode, 0);
  EXPECT_EQ(dfcheck::ReadCopy(host_.copy).copy.before.at(UserItem::ShortDate),
            DataOfText("M/d/yyyy"));
  EXPECT_EQ(RunWith({"--undo"}).exitCode, 1);
  EXPECT_EQ(host_.StoredTexts(), kUsDefaults);
  EXPECT_FALSE(host_.copy.exists);
}

// dfcheck 1.0.0 kept its copy in the key above, marked "1", its names
// matched as the registry matches them.
TEST_F(FixTest, A100CopyIsUndoneExactlyAndThenRemoved) {
  const auto legacy = [this](const char* mark) {
    host_.legacy = {true,
                    {{"sShortDate", DataOfText("d.M.yyyy")},
                     {"SDATE", DataOfText(".")},
                     {"Absent", DataOfText("iDate iCalendarType")},
                     {mark, DataOfText("1")},
                     {"Theirs", DataOfText("kept")}}};
  };
  const Texts original{{UserItem::ShortDate, "d.M.yyyy"}, {UserItem::DateSep, "."}};
  for (const char* mark : {"Complete", "complete"}) {
    SCOPED_TRACE(mark);
    Hold(kGermany, kGerman);
    RunWith({"--fix"});
    host_.copy = {};
    legacy(mark);
    dfcheck::Output output = RunWith({"--undo"});
    EXPECT_EQ(output.exitCode, 1);
    EXPECT_TRUE(Contains(output.out, "Found the copy that dfcheck 1.0.0 saved")) << output.out;
    EXPECT_EQ(host_.StoredTexts(), original);
    EXPECT_EQ(host_.legacy.values.size(), 1u);  // only the value it did not write

    // A fix takes the 1.0.0 copy over, and its undo ends where 1.0.0's would.
    Hold(kGermany, kGerman);
    legacy(mark);
    EXPECT_EQ(RunWith({"--fix"}).exitCode, 0);
    EXPECT_EQ(host_.legacy.values.size(), 1u);
    EXPECT_EQ(RunWith({"--undo"}).exitCode, 1);
    EXPECT_EQ(host_.StoredTexts(), original);
  }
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
  EXPECT_EQ(host_.StoredTexts(), kUsDefaults);
  EXPECT_FALSE(host_.copy.exists);

  host_.lockedElsewhere = false;
  EXPECT_EQ(RunWith({"--fix"}).exitCode, 0);
  EXPECT_EQ(RunWith({"--undo"}).exitCode, 1);
  EXPECT_EQ(host_.writesWithoutLock, 0);
  EXPECT_FALSE(host_.locked);  // released at the end of each run
}

// The check after the undo is what a new process reads, the removal of a
// value included; this process keeps what it read first.
TEST_F(FixTest, AValueAbsentBeforeTheFixIsAbsentAfterTheUndoAndTheAnswerIsAFreshChecks) {
  Hold(kEnglishUs, kMostlyAbsent);
  EXPECT_EQ(RunWith({"--fix"}).exitCode, 0);
  EXPECT_EQ(host_.StoredTexts().at(UserItem::DateSep), "/");
  const dfcheck::Output undo = RunWith({"--undo"});
  EXPECT_EQ(host_.stored, DataOf(kMostlyAbsent));
  EXPECT_EQ(undo.exitCode, 1);
  EXPECT_EQ(undo.exitCode, FreshCheck());
  EXPECT_TRUE(Contains(undo.out, R"(Removed sDate "/": it was not stored before the fix.)"))
      << undo.out;

  Hold(kEnglishUs, kMostlyAbsent);
  RunWith({"--fix"});
  const dfcheck::Output json = RunWith({"--undo", "--json"});
  EXPECT_TRUE(Contains(json.out, R"({"setting":"sDate","from":"/","to":null})")) << json.out;
  EXPECT_TRUE(Contains(json.out, R"("confirmed":true)")) << json.out;

  // Where no new process can run, this process's view, which says so.
  Hold(kEnglishUs, kMostlyAbsent);
  RunWith({"--fix"});
  host_.newProcessFails = true;
  const dfcheck::Output alone = RunWith({"--undo"});
  EXPECT_TRUE(Contains(alone.out, "Note: could not check in a new process")) << alone.out;
  EXPECT_TRUE(Contains(RunWith({"--fix", "--json"}).out, R"("confirmed":false)"));
  // A new process that wrote something else than the check's report.
  host_.newProcessFails = false;
  for (const char* written : {"", "Locale: en-US\n", "{}\n"}) {
    for (const char* format : {"", "--json"}) {
      Hold(kEnglishUs, kMostlyAbsent);
      RunWith({"--fix"});
      host_.newProcessWrites = written;
      const dfcheck::Output output = RunWith(format[0] ? std::vector<std::string>{"--undo", format}
                                                       : std::vector<std::string>{"--undo"});
      EXPECT_TRUE(Contains(output.out,
                           format[0] ? R"("confirmed":false)" : "its report was not the check's"))
          << output.out;
      host_.newProcessWrites.reset();
    }
  }
}

// A write that the system takes but does not keep.
TEST_F(FixTest, AnUndoReportsSuccessOnlyWhenTheValuesReadBackAsRestored) {
  Hold(kGermany, kGerman);
  ASSERT_EQ(RunWith({"--fix"}).exitCode, 0);
  const Stored fixed = host_.stored;
  const dfcheck::KeyValues copy = host_.copy;
  host_.refused = {UserItem::ShortDate};
  host_.ignoreWritesOf = {UserItem::ShortDate};
  const dfcheck::Output output = RunWith({"--undo"});
  EXPECT_EQ(output.exitCode, 2);
  EXPECT_TRUE(Contains(output.err,
                       "sShortDate did not read back as written. The values that the "
                       "undo had changed are back as they were"))
      << output.err;
  EXPECT_EQ(host_.stored, fixed);
  EXPECT_EQ(host_.copy.values, copy.values);
}

TEST_F(FixTest, AnUndoThatCannotRemoveTheCopyPutsBackWhatItChanged) {
  Hold(kGermany, kGerman);
  EXPECT_EQ(RunWith({"--fix"}).exitCode, 0);
  const Stored fixed = host_.stored;
  const dfcheck::KeyValues copy = host_.copy;
  host_.removeSavedFails = true;
  const dfcheck::Output output = RunWith({"--undo"});
  EXPECT_EQ(output.exitCode, 2);
  EXPECT_TRUE(Contains(output.err,
                       "could not remove the saved copy under "
                       "HKCU\\Software\\DateFormatCheck\\SavedSettings: Access is denied (error "
                       "5). The values that the undo had changed are back as they were"))
      << output.err;
  EXPECT_EQ(host_.stored, fixed);
  // The same copy in force; what the undo wrote beside it could not be removed either.
  const dfcheck::CopyReading now = dfcheck::ReadCopy(host_.copy);
  EXPECT_EQ(now.generation, dfcheck::ReadCopy(copy).generation);
  EXPECT_TRUE(now.copy == dfcheck::ReadCopy(copy).copy);
}

TEST_F(FixTest, APolicyThatKeepsTheSettingsRefusesEveryWrite) {
  const struct {
    std::optional<std::uint32_t> machine, user;
    bool on;
  } kCases[] = {
      {1, std::nullopt, true},
      {1, 0, true},
      {0, 1, false},
      {std::nullopt, 1, true},
      {std::nullopt, 0, false},
      {std::nullopt, std::nullopt, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.machine.value_or(9)) + std::to_string(c.user.value_or(9)));
    Hold(kGermany, kGerman);
    host_.policy = {c.machine, c.user};
    const dfcheck::Output check = RunWith({});
    EXPECT_EQ(Contains(check.out, "Reason: a policy of your organisation keeps these settings"),
              c.on);
    for (const char* action : {"--fix", "--dry-run", "--undo"}) {
      const dfcheck::Output output = RunWith({action});
      EXPECT_EQ(output.exitCode == 2, c.on) << action;
      EXPECT_EQ(Contains(output.err,
                         "a policy of your organisation keeps these settings; ask "
                         "your administrator"),
                c.on);
    }
    if (c.on) {
      EXPECT_EQ(host_.StoredTexts(), kGerman);
      EXPECT_FALSE(host_.copy.exists);
      EXPECT_EQ(host_.announcements, 0);
    }
  }
}

TEST_F(FixTest, ListsEveryValueThatChangesTheDerivedOnesIncluded) {
  const struct {
    Texts stored;
    std::vector<std::string> lines;
  } kCases[] = {
      {kGerman,
       {R"(sShortDate "d.M.yyyy" -> "yyyy/M/d")", R"(sDate "." -> "/")", R"(iDate "1" -> "2")"}},
      {kUsDefaults, {R"(sShortDate "M/d/yyyy" -> "yyyy/M/d")", R"(iDate "0" -> "2")"}},
      {kMostlyAbsent,
       {R"(sShortDate "dd-MM-yyyy" -> "yyyy/MM/dd")", R"(sDate (not stored) -> "/")",
        R"(iDate (not stored) -> "2")"}},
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
    EXPECT_TRUE(Contains(undo.out, "Found the copy under")) << undo.out;
    EXPECT_TRUE(Contains(undo.out, "iDate ")) << undo.out;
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
    const dfcheck::KeyValues copy = host_.copy;
    host_.lockedElsewhere = c.lockedElsewhere;
    EXPECT_EQ(RunWith(c.args).exitCode, c.exitCode);
    host_.lockedElsewhere = false;
    if (c.exitCode == 2) {
      EXPECT_EQ(host_.stored, stored);
      EXPECT_EQ(host_.copy.values, copy.values);
    }
  }
}

// A write that the system takes, says it made and does not keep, in each
// place of a run in turn: the run ends as it says it did, and the undo it
// points to ends at the values before the fix.
TEST_F(FixTest, AWriteLostAnywhereIsNoticedAndTheUndoStillEndsAtTheOriginal) {
  const auto lostIn = [this](const std::vector<std::string>& args, int lost) {
    host_.loseWrite = lost;
    const dfcheck::Output output = RunWith(args);
    host_.loseWrite = 0;
    return output;
  };
  // How each run may end: as it asked, or refused with what it left.
  const auto expectTrue = [this](const dfcheck::Output& output, const Texts& done,
                                 const Texts& before) {
    if (output.exitCode != 2) {
      EXPECT_EQ(host_.StoredTexts(), done) << output.out;
      EXPECT_EQ(output.exitCode, FreshCheck());
    } else if (Contains(output.err, "are back") || Contains(output.err, "Nothing was changed")) {
      EXPECT_EQ(host_.StoredTexts(), before) << output.err;
    } else {
      EXPECT_TRUE(Contains(output.err, "failed too")) << output.err;
    }
  };
  const Texts fixed = With(
      kGerman,
      {{UserItem::ShortDate, "yyyy/M/d"}, {UserItem::DateSep, "/"}, {UserItem::DateOrder, "2"}});
  for (int lost = 1;; ++lost) {
    SCOPED_TRACE("write " + std::to_string(lost) + " lost");
    Hold(kGermany, kGerman);
    const dfcheck::Output fix = lostIn({"--fix"}, lost);
    if (host_.writes < lost) break;  // every write has had its turn
    expectTrue(fix, fixed, kGerman);
    EXPECT_NE(RunWith({"--undo"}).exitCode, 2);
    EXPECT_EQ(host_.StoredTexts(), kGerman);
    EXPECT_FALSE(host_.copy.exists);
  }
  for (int lost = 1;; ++lost) {
    SCOPED_TRACE("write " + std::to_string(lost) + " of the undo lost");
    Hold(kGermany, kGerman);
    ASSERT_EQ(RunWith({"--fix"}).exitCode, 0);
    const dfcheck::Output undo = lostIn({"--undo"}, lost);
    if (host_.writes < lost) break;
    expectTrue(undo, kGerman, fixed);
    if (undo.exitCode == 2) {
      EXPECT_TRUE(host_.CopyIsWhole());
      EXPECT_NE(RunWith({"--undo"}).exitCode, 2);
    }
    EXPECT_EQ(host_.StoredTexts(), kGerman);
    EXPECT_FALSE(host_.CopyIsWhole());
  }
}

// A write that fails after the first, so that the values are put back,
// and a write of that put-back lost: the refusal says so, and the copy
// that it points to gets the values before the fix back.
TEST_F(FixTest, APutBackThatLosesAWriteSaysWhatIsLeftAndHowToGetBack) {
  for (const char* action : {"--fix", "--undo"}) {
    const bool undo = std::string(action) == "--undo";
    for (int lost = 1;; ++lost) {
      SCOPED_TRACE(std::string(action) + ", write " + std::to_string(lost) + " lost");
      Hold(kKorean, kKoreanEra);
      if (undo) {
        ASSERT_EQ(RunWith({"--fix"}).exitCode, 0);
      }
      const Stored before = host_.stored;
      // After the short date: the fix's calendar, or the undo's removal of the copy.
      host_.refused = {UserItem::CalendarType};
      host_.removeSavedFails = undo;
      host_.loseWrite = lost;
      const dfcheck::Output output = RunWith({action});
      host_.loseWrite = 0;
      host_.refused.clear();
      host_.removeSavedFails = false;
      if (host_.writes < lost) break;
      EXPECT_EQ(output.exitCode, 2);
      if (Contains(output.err, "failed too")) {
        EXPECT_TRUE(Contains(output.err, "did not read back as written")) << output.err;
        EXPECT_TRUE(host_.CopyIsWhole());
      } else {
        EXPECT_EQ(host_.stored, before) << output.err;
      }
      EXPECT_NE(RunWith({"--undo"}).exitCode, 2);
      EXPECT_EQ(host_.StoredTexts(), kKoreanEra);
      EXPECT_FALSE(host_.CopyIsWhole());
    }
  }
}

}  // namespace
