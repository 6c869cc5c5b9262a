// --fix and --undo with the system faked: a process killed after any single
// write, what the user changes between a fix and an undo, saved copies that
// cannot be trusted or are not dfcheck's, the lock, the policy, and what is
// listed.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/hex.h"
#include "dfcheck/core/run.h"
#include "dfcheck/core/saved_copy.h"
#include "dfcheck/core/sha256.h"
#include "tests/dfcheck/fake_host.h"
#include "tests/dfcheck/user_locale.h"

namespace {

using dfcheck::DataOfText;
using dfcheck::RegistryData;
using dfcheck::UserItem;

// The match is case-sensitive, which later checks rely on: "sDate" is not found inside
// "sShortDate". An empty part is found in any text.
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
  // The run exits so, and its output (stderr, for 2) says so.
  void ExpectSays(const std::vector<std::string>& args, int exitCode, const std::string& said) {
    const dfcheck::Output output = RunWith(args);
    EXPECT_EQ(output.exitCode, exitCode);
    const std::string& text = exitCode == dfcheck::kExitCannotRun ? output.err : output.out;
    EXPECT_TRUE(Contains(text, said)) << text;
  }
  // A fresh check, as a program started now gets it.
  int FreshCheck() { return RunWith({}).exitCode; }

  // Must stay declared above host_, which is built from it: members are initialised in the order
  // of their declaration.
  FakeLocale fake_;
  FakeHost host_{fake_};
};

// These four items are what the tests store and compare. The date order goes with the short date:
// "0" with the month first, "1" with the day first, and a fix that puts the year first sets "2".
const Texts kUsDefaults{{UserItem::ShortDate, "M/d/yyyy"},
                        {UserItem::DateSep, "/"},
                        {UserItem::DateOrder, "0"},
                        {UserItem::CalendarType, "1"}};
// All three of short date, separator and order differ from what a fix sets, so a fix from here
// changes three values and leaves the calendar.
const Texts kGerman{{UserItem::ShortDate, "d.M.yyyy"},
                    {UserItem::DateSep, "."},
                    {UserItem::DateOrder, "1"},
                    {UserItem::CalendarType, "1"}};
// Shares its order and calendar with kGerman and differs in short date and separator, which is
// enough to tell the two apart after a switch of locale.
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
// The format and separator are those of kGerman, so for this locale the stored values and the
// defaults agree.
const UserLocale kGermany{"de-DE", 0x0407, 1252, {}, "d.M.yyyy", ".", 1, 0, {}, {}};
const UserLocale kFrance{"fr-FR", 0x040C, 1252, {}, "dd/MM/yyyy", "/", 1, 0, {}, {}};

// Takes `values` by value, so the shared constants stay as they are. Where both hold an item, the
// one in `changes` wins; calls can be nested to lay several changes over one base.
Texts With(Texts values, const Texts& changes) {
  for (const auto& [item, text] : changes) values[item] = text;
  return values;
}

// A state from which the kill tests begin; the name serves only to tell the cases apart in a
// failure message.
struct Start {
  const char* name;
  UserLocale locale;
  Texts stored;
};
// Stays below the locales and texts that it copies, since objects in one file are initialised from
// top to bottom. The starts differ in what a fix must handle: three values to change, values to
// add that were absent, and a calendar to change along with the date.
const Start kStarts[] = {{"en-US", kEnglishUs, kUsDefaults},
                         {"de-DE", kGermany, kGerman},
                         {"absent", kEnglishUs, kMostlyAbsent},
                         {"Korean era", kKorean, kKoreanEra}};

// Tries two ways on from the same kill: an undo at once, and a second fix followed by an undo.
// Both must end at the start's stored bytes, whether the kill fell while the copy was being saved
// or while the settings were being changed.
TEST_F(FixTest, AKillAfterAnyWriteOfAFixLeavesWhatTheNextRunEndsExactly) {
  for (const Start& start : kStarts) {
    // Has no upper bound, so the number of writes in a fix need not be known here; a write added
    // to the fix gets its own turn without a change to this test.
    for (int kill = 1;; ++kill) {
      SCOPED_TRACE(std::string(start.name) + ", killed after write " + std::to_string(kill));
      // Starts again from Hold, because the undo of the first way on uses up the state that the
      // kill left. It captures by reference and so uses the current kill number.
      const auto killedFix = [&] {
        Hold(start.locale, start.stored);
        return KilledIn({"--fix"}, kill);
      };
      if (!killedFix()) break;  // every write has had its turn
      // Either 0 or 1 will do, as that is the check's answer for the restored settings; only 2
      // would mean that the undo could not run.
      EXPECT_NE(RunWith({"--undo"}).exitCode, 2);
      EXPECT_EQ(host_.stored, DataOf(start.stored));
      // Asks only that no usable copy is left, not that the key is gone.
      EXPECT_FALSE(host_.CopyIsWhole());

      ASSERT_TRUE(killedFix());
      EXPECT_EQ(RunWith({"--fix"}).exitCode, 0);
      EXPECT_TRUE(host_.CopyIsWhole());
      EXPECT_NE(RunWith({"--undo"}).exitCode, 2);
      // Shows that the second fix did not save half-fixed values as the ones to go back to: had it
      // done so, the undo would end at those instead of at the start.
      EXPECT_EQ(host_.stored, DataOf(start.stored));
      EXPECT_FALSE(host_.copy.exists);
    }
  }
}

// The mirror of the test above, with a finished fix first and the kill in its undo. At that point
// some values may be restored and others not, and the copy must serve until the rest is done.
TEST_F(FixTest, AKillAfterAnyWriteOfAnUndoLeavesWhatTheNextRunEndsExactly) {
  for (const Start& start : kStarts) {
    for (int kill = 1;; ++kill) {
      SCOPED_TRACE(std::string(start.name) + ", killed after write " + std::to_string(kill));
      const auto killedUndo = [&] {
        Hold(start.locale, start.stored);
        EXPECT_EQ(RunWith({"--fix"}).exitCode, 0);
        return KilledIn({"--undo"}, kill);
      };
      // The undo made no more writes than `kill`, so there is no later point left at which to stop
      // it.
      if (!killedUndo()) break;
      EXPECT_NE(RunWith({"--undo"}).exitCode, 2);
      EXPECT_EQ(host_.stored, DataOf(start.stored));
      EXPECT_FALSE(host_.copy.exists);

      ASSERT_TRUE(killedUndo());
      // A fix after a half-done undo meets a mix of restored and fixed values. It must still keep
      // the start's values as the ones to restore, which the undo below shows.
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
  // All three linked values are given, as the format that the user picks changes them together;
  // the calendar stays as in kGerman.
  const Texts chosen = With(
      kGerman,
      {{UserItem::ShortDate, "dd-MM-yyyy"}, {UserItem::DateSep, "-"}, {UserItem::DateOrder, "1"}});
  for (int kill = 1;; ++kill) {
    SCOPED_TRACE("killed after write " + std::to_string(kill));
    Hold(kGermany, kGerman);
    ASSERT_EQ(RunWith({"--fix"}).exitCode, 0);
    UserSets(chosen);
    // Only the second fix is killed. The first one ran to its end, so a whole copy is there before
    // the first of these writes.
    if (!KilledIn({"--fix"}, kill)) break;
    // Holds after any kill, as the copy of the first fix has to stay in force until the updated
    // one can take its place.
    EXPECT_TRUE(host_.CopyIsWhole());
    EXPECT_NE(RunWith({"--fix"}).exitCode, 2);
    EXPECT_NE(RunWith({"--undo"}).exitCode, 2);
    // The end is the user's second choice, not kGerman: the second fix must replace the values to
    // restore, even when it takes two runs to do so.
    EXPECT_EQ(host_.stored, DataOf(chosen));
    EXPECT_FALSE(host_.copy.exists);
  }
}

// The copy of the values as dfcheck 1.0.0 saved them, in the key above.
dfcheck::KeyValues LegacyCopyOf(const Texts& values) {
  dfcheck::KeyValues key{true, {{"Complete", DataOfText("1")}}, false};
  std::string absent;
  for (const UserItem item : dfcheck::kAllItems) {
    const std::string name(dfcheck::ValueName(item));
    if (values.count(item) != 0)
      key.values[name] = DataOfText(values.at(item));
    else
      absent += (absent.empty() ? "" : " ") + name;
  }
  if (!absent.empty()) key.values["Absent"] = DataOfText(absent);
  return key;
}

// A run killed after any single write, then a user's change to either unit,
// then --undo, or --fix and --undo: the user's latest choice is kept, and
// every other value ends as it was before the first fix. The separator
// written alone is one that no short date here derives: an undo that ended
// right after it put a short date back leaves the separator that the
// system derived from it, which a user's write of the same cannot be told
// from.
TEST_F(FixTest, AKillAfterAnyWriteThenAUsersChangeKeepsTheUsersLatestChoice) {
  const Texts dashes{
      {UserItem::ShortDate, "dd-MM-yyyy"}, {UserItem::DateSep, "-"}, {UserItem::DateOrder, "1"}};
  const struct {
    const char* name;
    Texts values;
  } kChanges[] = {
      {"the panel's short date",
       {{UserItem::ShortDate, "MM.dd.yyyy"}, {UserItem::DateSep, "."}, {UserItem::DateOrder, "0"}}},
      {"sDate alone", {{UserItem::DateSep, "~"}}},
      {"the calendar", {{UserItem::CalendarType, "2"}}},
  };
  // An undo of a copy that dfcheck 1.0.0 saved, too.
  enum class Killed { FirstFix, SecondFix, Undo, UndoOf100 };
  for (const Start& start : kStarts) {
    for (const Killed killed :
         {Killed::FirstFix, Killed::SecondFix, Killed::Undo, Killed::UndoOf100}) {
      for (const auto& change : kChanges) {
        for (const bool fixFirst : {false, true}) {
          for (int kill = 1;; ++kill) {
            SCOPED_TRACE(std::string(start.name) + ", " +
                         (killed == Killed::FirstFix    ? "a first fix"
                          : killed == Killed::SecondFix ? "a second fix"
                          : killed == Killed::Undo      ? "an undo"
                                                        : "an undo of a 1.0.0 copy") +
                         " killed after write " + std::to_string(kill) + ", then " + change.name +
                         (fixFirst ? ", --fix and --undo" : ", --undo"));
            Hold(start.locale, start.stored);
            Texts expected = start.stored;
            if (killed != Killed::FirstFix) {
              ASSERT_EQ(RunWith({"--fix"}).exitCode, 0);
            }
            if (killed == Killed::SecondFix) {
              UserSets(dashes);
              expected = With(expected, dashes);
            }
            if (killed == Killed::UndoOf100) {
              host_.copy = {};
              host_.legacy = LegacyCopyOf(start.stored);
            }
            const bool undoes = killed == Killed::Undo || killed == Killed::UndoOf100;
            if (!KilledIn({undoes ? "--undo" : "--fix"}, kill)) break;
            // Until the undo's own copy is marked it has changed nothing, and
            // 1.0.0's rule stands (A100CopyIsUndoneExactlyWhereTheFormatIsStillItsFixs).
            if (killed == Killed::UndoOf100 && !host_.CopyIsWhole() &&
                dfcheck::ReadLegacyCopy(host_.legacy).state == dfcheck::CopyReading::State::Whole)
              continue;
            UserSets(change.values);
            expected = With(expected, change.values);
            if (fixFirst) {
              EXPECT_NE(RunWith({"--fix"}).exitCode, 2);
            }
            const dfcheck::Output undo = RunWith({"--undo"});
            EXPECT_NE(undo.exitCode, 2) << undo.err;
            EXPECT_EQ(host_.StoredTexts(), expected) << undo.out;
            EXPECT_FALSE(host_.copy.exists);
          }
        }
      }
    }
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
       R"(Left short date (sShortDate) at "dd-MM-yyyy": you changed it since the fix (the fix )"
       R"(set "yyyy/M/d"; before it, it was "d.M.yyyy").)"},
      {"calendar only, which the fix left",
       kGermany,
       kGerman,
       {"--fix"},
       calendar2,
       {{"--undo"}},
       1,
       With(kGerman, calendar2),
       R"(Restored short date (sShortDate) from "yyyy/M/d" to "d.M.yyyy".)"},
      {"both, the calendar set by the fix",
       kKorean,
       kKoreanEra,
       {"--fix"},
       With(dashes, calendar2),
       {{"--undo"}},
       1,
       With(kKoreanEra, With(dashes, calendar2)),
       R"(Left calendar type (iCalendarType) at Gregorian, US English (2): you changed it since )"
       R"(the fix (the fix set Gregorian (1); before it, it was Korean Tangun Era (5)).)"},
      {"the calendar changed back, the short date kept",
       kKorean,
       kKoreanEra,
       {"--fix"},
       {{UserItem::CalendarType, "5"}},
       {{"--undo"}},
       1,
       kKoreanEra,
       R"(Restored short date (sShortDate) from "yyyy/M/d" to "M/d/yyyy".)"},
      {"a second fix after the user's change",
       kGermany,
       kGerman,
       {"--fix"},
       dashes,
       {{"--fix"}, {"--undo"}},
       1,
       With(kGerman, dashes),
       R"(Restored short date (sShortDate) from "yyyy/MM/dd" to "dd-MM-yyyy".)"},
      {"forced",
       kGermany,
       kGerman,
       {"--fix"},
       With(dashes, calendar2),
       {{"--undo", "--force"}},
       1,
       kGerman,
       R"(Restored calendar type (iCalendarType) from Gregorian, US English (2) to Gregorian (1).)"},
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

// A setting changed in part after the fix under de-DE ({"yyyy/M/d", "/",
// "2"} over {"d.M.yyyy", ".", "1"}), by a single write as scripts and
// policies make it, or by the panel, which writes the short date with the
// separator and the order it derives. What changed is kept and named, what
// nobody touched is put back, whether a second fix runs in between or not:
// each value ends as the user's or as before the fix.
TEST_F(FixTest, APartChangedSinceTheFixIsKeptAndTheRestPutBack) {
  // Each value as the text shows it: the setting's Windows name, the value as Windows shows it.
  const auto kept = [](const char* setting, const char* now, const char* fixSet,
                       const char* before) {
    return std::string("Left ") + setting + " at " + now + ": you changed it since the fix (the " +
           "fix set " + fixSet + "; before it, it was " + before + ").";
  };
  const auto goesWith = [](const char* setting, const char* now, const char* shortDate,
                           const char* before) {
    return std::string("Left ") + setting + " at " + now +
           ": it goes with the short date (sShortDate) \"" + shortDate +
           "\", chosen since the fix (before the fix, it was " + before + ").";
  };
  const char* const sDate = "the short date's separator (sDate)";
  const char* const iDate = "the short date's order (iDate)";
  const char* const sShortDate = "short date (sShortDate)";
  const struct {
    const char* name;
    Texts changed;  // by the user after the fix
    Texts end;      // the values that differ from kGerman at the end
    std::vector<std::string> said;
    std::string json;  // the undo's "kept"
  } kCases[] = {
      {"sDate alone",
       {{UserItem::DateSep, "-"}},
       {{UserItem::DateSep, "-"}},
       {kept(sDate, "\"-\"", "\"/\"", "\".\""),
        R"(Restored short date (sShortDate) from "yyyy/M/d" to "d.M.yyyy".)",
        R"(Restored the short date's order (iDate) from year, month, day (2) to day, month, year (1).)"},
       R"("kept":[{"setting":"sDate","now":"-","fixSet":"/","before":".","reason":"changedSinceFix"}])"},
      {"iDate alone",
       {{UserItem::DateOrder, "0"}},
       {{UserItem::DateOrder, "0"}},
       {kept(iDate, "month, day, year (0)", "year, month, day (2)", "day, month, year (1)"),
        R"(Restored short date (sShortDate) from "yyyy/M/d" to "d.M.yyyy".)"},
       R"("kept":[{"setting":"iDate","now":"0","fixSet":"2","before":"1","reason":"changedSinceFix"}])"},
      {"sShortDate alone",
       {{UserItem::ShortDate, "dd-MM-yyyy"}},
       {{UserItem::ShortDate, "dd-MM-yyyy"}},
       {kept(sShortDate, "\"dd-MM-yyyy\"", "\"yyyy/M/d\"", "\"d.M.yyyy\""),
        R"(Restored the short date's separator (sDate) from "/" to ".".)",
        R"(Restored the short date's order (iDate) from year, month, day (2) to day, month, year (1).)"},
       R"("setting":"sShortDate","now":"dd-MM-yyyy")"},
      {"sShortDate and sDate",
       {{UserItem::ShortDate, "dd-MM-yyyy"}, {UserItem::DateSep, "-"}},
       {{UserItem::ShortDate, "dd-MM-yyyy"}, {UserItem::DateSep, "-"}},
       {kept(sShortDate, "\"dd-MM-yyyy\"", "\"yyyy/M/d\"", "\"d.M.yyyy\""),
        kept(sDate, "\"-\"", "\"/\"", "\".\""),
        R"(Restored the short date's order (iDate) from year, month, day (2) to day, month, year (1).)"},
       R"({"setting":"sDate","now":"-")"},
      {"sDate and iDate",
       {{UserItem::DateSep, "-"}, {UserItem::DateOrder, "0"}},
       {{UserItem::DateSep, "-"}, {UserItem::DateOrder, "0"}},
       {kept(sDate, "\"-\"", "\"/\"", "\".\""),
        kept(iDate, "month, day, year (0)", "year, month, day (2)", "day, month, year (1)"),
        R"(Restored short date (sShortDate) from "yyyy/M/d" to "d.M.yyyy".)"},
       R"({"setting":"iDate","now":"0")"},
      {"all three, by the panel",
       {{UserItem::ShortDate, "dd-MM-yyyy"}, {UserItem::DateSep, "-"}, {UserItem::DateOrder, "1"}},
       {{UserItem::ShortDate, "dd-MM-yyyy"}, {UserItem::DateSep, "-"}},
       {kept(sShortDate, "\"dd-MM-yyyy\"", "\"yyyy/M/d\"", "\"d.M.yyyy\""),
        kept(sDate, "\"-\"", "\"/\"", "\".\"")},
       R"({"setting":"sDate","now":"-")"},
      {"the panel, with the fix's separator and order",
       {{UserItem::ShortDate, "yyyy/MM/dd"}, {UserItem::DateSep, "/"}, {UserItem::DateOrder, "2"}},
       {{UserItem::ShortDate, "yyyy/MM/dd"}, {UserItem::DateSep, "/"}, {UserItem::DateOrder, "2"}},
       {kept(sShortDate, "\"yyyy/MM/dd\"", "\"yyyy/M/d\"", "\"d.M.yyyy\""),
        goesWith(sDate, "\"/\"", "yyyy/MM/dd", "\".\""),
        goesWith(iDate, "year, month, day (2)", "yyyy/MM/dd", "day, month, year (1)")},
       R"({"setting":"iDate","now":"2","fixSet":"2","before":"1","reason":"goesWithShortDate"})"},
      {"the panel, with the fix's separator",
       {{UserItem::ShortDate, "dd/MM/yyyy"}, {UserItem::DateSep, "/"}, {UserItem::DateOrder, "1"}},
       {{UserItem::ShortDate, "dd/MM/yyyy"}, {UserItem::DateSep, "/"}},
       {goesWith(sDate, "\"/\"", "dd/MM/yyyy", "\".\"")},
       R"({"setting":"sDate","now":"/","fixSet":"/","before":".","reason":"goesWithShortDate"})"},
      {"the calendar and sDate",
       {{UserItem::CalendarType, "2"}, {UserItem::DateSep, "-"}},
       {{UserItem::CalendarType, "2"}, {UserItem::DateSep, "-"}},
       {kept("calendar type (iCalendarType)", "Gregorian, US English (2)", "Gregorian (1)",
             "Gregorian (1)"),
        kept(sDate, "\"-\"", "\"/\"", "\".\"")},
       R"({"setting":"iCalendarType","now":"2")"},
  };
  for (const auto& c : kCases) {
    for (const auto& runs : std::vector<std::vector<std::vector<std::string>>>{
             {{"--undo"}}, {{"--undo", "--json"}}, {{"--fix"}, {"--undo"}}}) {
      SCOPED_TRACE(std::string(c.name) + (runs.size() == 2 ? ", a second fix first" : "") +
                   (runs.back().size() == 2 ? ", JSON" : ""));
      Hold(kGermany, kGerman);
      ASSERT_EQ(RunWith({"--fix"}).exitCode, 0);
      UserSets(c.changed);
      dfcheck::Output output;
      for (const auto& args : runs) output = RunWith(args);
      EXPECT_NE(output.exitCode, 2) << output.err;
      EXPECT_EQ(host_.StoredTexts(), With(kGerman, c.end));
      EXPECT_FALSE(host_.copy.exists);
      EXPECT_EQ(output.exitCode, FreshCheck());
      if (runs.back().size() == 2) {
        EXPECT_TRUE(Contains(output.out, c.json)) << output.out;
      } else if (runs.size() == 1) {
        for (const std::string& line : c.said)
          EXPECT_TRUE(Contains(output.out, line + "\n")) << output.out;
      }
    }
  }
}

// The second fix after a change that the check does not read changes
// nothing, but records the user's choice in the copy.
TEST_F(FixTest, ASecondFixRecordsAPartChangeThatTheCheckDoesNotRead) {
  Hold(kGermany, kGerman);
  ASSERT_EQ(RunWith({"--fix"}).exitCode, 0);
  UserSets({{UserItem::DateOrder, "0"}});
  const Stored stored = host_.stored;
  host_.announcements = 0;
  const dfcheck::Output output = RunWith({"--fix"});
  EXPECT_EQ(output.exitCode, 0);
  EXPECT_EQ(
      output.out.find("Updated the copy under HKCU\\Software\\DateFormatCheck\\SavedSettings: "
                      "it keeps month, day, year (0) for the short date's order (iDate), which "
                      "you chose since the last fix, in place of day, month, year (1).\n"
                      "Nothing to change: the check passes.\n"),
      0u)
      << output.out;
  EXPECT_EQ(host_.stored, stored);
  EXPECT_EQ(host_.announcements, 0);
  const dfcheck::SavedCopy copy = dfcheck::ReadCopy(host_.copy).copy;
  EXPECT_EQ(copy.before.at(UserItem::DateOrder), DataOfText("0"));
  EXPECT_EQ(copy.before.at(UserItem::ShortDate), DataOfText("d.M.yyyy"));
  ASSERT_TRUE(copy.after);
  for (const auto& [item, data] : host_.stored) EXPECT_EQ(copy.after->at(item), data);
  // Nothing more to record: the copy stays as it is.
  const dfcheck::KeyValues written = host_.copy;
  EXPECT_FALSE(Contains(RunWith({"--fix"}).out, "Updated"));
  EXPECT_EQ(host_.copy.values, written.values);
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
      EXPECT_TRUE(Contains(output.err, R"(was saved under "de-DE", and the format is "fr-FR" now)"))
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
  EXPECT_TRUE(Contains(output.err,
                       "could not read the short date's order (iDate) under HKCU\\Control "
                       "Panel\\International: it is not text"))
      << output.err;
  EXPECT_FALSE(host_.copy.exists);
}

// The copy from a whole one with something changed after it was saved.
TEST_F(FixTest, RefusesACopyThatDoesNotMatchItsMarkAndChangesNothing) {
  Hold(kGermany, kGerman);
  ASSERT_EQ(RunWith({"--fix"}).exitCode, 0);
  const dfcheck::KeyValues whole = host_.copy;
  const Stored fixed = host_.stored;
  // Looked up by its ending, because the names in the copy carry a number in front, as in
  // "1.Before.sShortDate".
  std::string before;  // the name of a value before the fix
  for (const auto& [name, data] : whole.values)
    if (Contains(name, "Before.sShortDate")) before = name;
  // The edits below use this name; an empty one would make them change the key's default value
  // instead.
  ASSERT_FALSE(before.empty());
  // The mark depends on the values it covers, so editing or removing one makes Complete the value
  // at fault. A value that is not text is reported under its own name. `fault` is the rest of the
  // message after "its value ".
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
      // Each round starts from the whole copy and the fixed settings, so the edits do not add up
      // from one case to the next.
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
      // A refused copy is left exactly as found, since the user is told to delete the key and may
      // want to look at it first.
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
  dfcheck::Output output = RunWith({"--fix"});
  EXPECT_EQ(output.exitCode, 2);
  EXPECT_TRUE(Contains(output.err, "does not write (subkeys) and")) << output.err;
  // Many names: the first ten, and how many more.
  host_.copy = {true, {}, true};
  for (int n = 0; n < 10'000; ++n) host_.copy.values["v" + std::to_string(n)] = DataOfText("x");
  output = RunWith({"--undo"});
  EXPECT_EQ(output.exitCode, 2);
  EXPECT_TRUE(Contains(output.err, R"("v1005", and 9990 more, subkeys) and no copy)"))
      << output.err;
  EXPECT_LT(output.err.size(), 500u);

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

// The mark for the values, as the copy's format defines it: SHA-256 over
// each value by its name in lower case, in order, a NUL, the data's length
// in four bytes, low first, and the data.
std::string MarkOf(unsigned generation, const std::map<std::string, RegistryData>& values) {
  std::string covered;
  for (const auto& [name, data] : values) {
    for (const char c : name) covered += static_cast<char>(std::tolower(c));
    covered += '\0';
    const std::uint32_t size = static_cast<std::uint32_t>(data.bytes.size());
    for (int shift = 0; shift < 32; shift += 8) covered += static_cast<char>(size >> shift);
    covered += data.bytes;
  }
  std::string mark = std::to_string(generation) + " ";
  for (const std::uint8_t byte : dfcheck::Sha256(covered)) mark += Hex(byte, 2);
  return mark;
}

// The copy in force, written again as the generation.
dfcheck::KeyValues AsGeneration(const dfcheck::KeyValues& key, unsigned generation) {
  dfcheck::KeyValues moved{true, {}, false};
  for (const auto& [name, data] : dfcheck::CopyValues(dfcheck::ReadCopy(key).copy, generation))
    moved.values[name] = data;
  return moved;
}

TEST_F(FixTest, GenerationsNeverRunOut) {
  // 1.1.0 went past nine digits; this build reads those and goes on from 1.
  for (const unsigned generation : {999'999'998u, 999'999'999u, 1'000'000'000u, 4'294'967'295u}) {
    for (const char* action : {"--fix", "--undo"}) {
      SCOPED_TRACE(std::to_string(generation) + ", " + action);
      Hold(kGermany, kGerman);
      ASSERT_EQ(RunWith({"--fix"}).exitCode, 0);
      host_.copy = AsGeneration(host_.copy, generation);
      const Texts chosen = With(kGerman, {{UserItem::CalendarType, "2"}});
      UserSets({{UserItem::CalendarType, "2"}, {UserItem::ShortDate, "d.M.yyyy"}});
      EXPECT_NE(RunWith({action}).exitCode, 2);
      if (std::string(action) == "--fix") {
        const dfcheck::CopyReading now = dfcheck::ReadCopy(host_.copy);
        EXPECT_EQ(now.state, dfcheck::CopyReading::State::Whole);
        EXPECT_LE(now.generation, dfcheck::kLastGeneration);
        EXPECT_NE(now.generation, generation);
        EXPECT_EQ(RunWith({"--undo"}).exitCode, 1);
      }
      EXPECT_EQ(host_.StoredTexts(), chosen);
      EXPECT_FALSE(host_.copy.exists);
    }
  }
}

// From 1 again, past the numbers that names left over by an ended run hold:
// a generation of their number would take them in.
TEST_F(FixTest, AGenerationFromOneAgainSkipsTheNumbersThatNamesHold) {
  Hold(kGermany, kGerman);
  ASSERT_EQ(RunWith({"--fix"}).exitCode, 0);
  host_.copy = AsGeneration(host_.copy, dfcheck::kLastGeneration);
  for (const char* stale : {"1.Before.sShortDate", "2.Fixed", "3.Restoring"})
    host_.copy.values[stale] = DataOfText("left over");
  UserSets({{UserItem::ShortDate, "d.M.yyyy"}});
  EXPECT_EQ(RunWith({"--fix"}).exitCode, 0);
  const dfcheck::CopyReading now = dfcheck::ReadCopy(host_.copy);
  EXPECT_EQ(now.state, dfcheck::CopyReading::State::Whole);
  EXPECT_GT(now.generation, 3u);
  EXPECT_EQ(RunWith({"--undo"}).exitCode, 1);
  EXPECT_EQ(host_.StoredTexts(), kGerman);
  EXPECT_FALSE(host_.copy.exists);
}

// A name of dfcheck's that it does not write so, covered by a mark that
// matches: refused, not read as a value that was absent.
TEST_F(FixTest, RefusesACopyWhoseNamesAreNotWrittenAsDfcheckWritesThem) {
  for (const char* name :
       {"02.Before.sShortDate", "2.Before.sShortDate", "00.Fixed", "12345678901.Before.sDate"}) {
    SCOPED_TRACE(name);
    Hold(kGermany, kGerman);
    ASSERT_EQ(RunWith({"--fix"}).exitCode, 0);
    host_.copy = AsGeneration(host_.copy, 2);
    // The value moved under the name, and a mark made for exactly that.
    const std::string stored =
        std::string("2.") + (Contains(name, "Fixed")        ? "Fixed"
                             : Contains(name, "sShortDate") ? "Before.sShortDate"
                                                            : "Before.sDate");
    const RegistryData data = *host_.copy.values.at(stored);
    host_.copy.values.erase(stored);
    host_.copy.values.erase("Complete");
    host_.copy.values[name] = data;
    std::map<std::string, RegistryData> covered;
    for (const auto& [value, written] : host_.copy.values) covered[value] = *written;
    host_.copy.values["Complete"] = DataOfText(MarkOf(2, covered));
    if (std::string(name) == "2.Before.sShortDate") {
      EXPECT_TRUE(host_.CopyIsWhole());  // as dfcheck writes it: the mark proves it
      continue;
    }
    const Stored fixed = host_.stored;
    const dfcheck::KeyValues copy = host_.copy;
    for (const char* action : {"--undo", "--fix"}) {
      const dfcheck::Output output = RunWith({action});
      EXPECT_EQ(output.exitCode, 2);
      EXPECT_TRUE(Contains(output.err,
                           std::string("its value ") + name + " is not a name that dfcheck writes"))
          << output.err;
      EXPECT_EQ(host_.stored, fixed);
      EXPECT_EQ(host_.copy.values, copy.values);
    }
  }
}

TEST_F(FixTest, AnUnfinishedCopyIsNoCopyAndTheNextFixReplacesIt) {
  Hold(kEnglishUs, kUsDefaults);
  host_.copy = {true,
                {{"1.Before.sShortDate", DataOfText("d.M.yyyy")}}};  // a fix killed while saving
  dfcheck::Output output = RunWith({"--undo"});
  EXPECT_EQ(output.exitCode, 1);
  EXPECT_TRUE(Contains(
      output.out, "Nothing to undo: HKCU\\Software\\DateFormatCheck\\SavedSettings held only part"))
      << output.out;
  EXPECT_EQ(host_.StoredTexts(), kUsDefaults);

  EXPECT_EQ(RunWith({"--fix"}).exitCode, 0);
  EXPECT_EQ(dfcheck::ReadCopy(host_.copy).copy.before.at(UserItem::ShortDate),
            DataOfText("M/d/yyyy"));
  EXPECT_EQ(RunWith({"--undo"}).exitCode, 1);
  EXPECT_EQ(host_.StoredTexts(), kUsDefaults);
  EXPECT_FALSE(host_.copy.exists);
}

// dfcheck 1.0.0 kept its copy in the key above, marked "1", its names
// matched as the registry matches them. It recorded neither what its fix
// set nor the locale; its fix always left a format that passes.
TEST_F(FixTest, A100CopyIsUndoneExactlyWhereTheFormatIsStillItsFixs) {
  const auto legacy = [this](const char* mark) {
    host_.legacy = {true,
                    {{"sShortDate", DataOfText("d.M.yyyy")},
                     {"SDATE", DataOfText(".")},
                     {"Absent", DataOfText("iDate iCalendarType")},
                     {mark, DataOfText("1")},
                     {"Theirs", DataOfText("kept")}}};
  };
  const Texts original{{UserItem::ShortDate, "d.M.yyyy"}, {UserItem::DateSep, "."}};
  const Texts chosen{
      {UserItem::ShortDate, "dd-MM-yyyy"}, {UserItem::DateSep, "-"}, {UserItem::DateOrder, "1"}};
  for (const char* mark : {"Complete", "complete"}) {
    SCOPED_TRACE(mark);
    Hold(kGermany, kGerman);
    RunWith({"--fix"});
    host_.copy = {};
    legacy(mark);
    const Stored fixed = host_.stored;
    // A second fix finds nothing to do, and leaves the copy as it is.
    EXPECT_TRUE(Contains(RunWith({"--fix"}).out, "Nothing to change")) << mark;
    EXPECT_EQ(host_.legacy.values.size(), 5u);
    dfcheck::Output output = RunWith({"--undo"});
    EXPECT_EQ(output.exitCode, 1);
    EXPECT_TRUE(Contains(output.out, "Found the copy that dfcheck 1.0.0 saved")) << output.out;
    EXPECT_TRUE(
        Contains(output.out, "Removed the saved copy under HKCU\\Software\\DateFormatCheck.\n"))
        << output.out;
    EXPECT_EQ(host_.StoredTexts(), original);
    EXPECT_EQ(host_.legacy.values.size(), 1u);  // only the value it did not write

    // A format that fails over it is the user's newer choice: the undo
    // refuses it unless forced, and a fix saves it instead.
    host_.stored = fixed;
    legacy(mark);
    UserSets(chosen);
    const Stored mine = host_.stored;
    ExpectSays({"--undo"}, 2,
               "the saved copy under HKCU\\Software\\DateFormatCheck records no format, and the "
               "format now fails the check");
    EXPECT_EQ(host_.stored, mine);
    EXPECT_EQ(host_.legacy.values.size(), 5u);
    ExpectSays({"--fix"}, 0,
               "Replaced the copy under HKCU\\Software\\DateFormatCheck: it records neither the "
               "format nor what its fix set");
    EXPECT_EQ(host_.legacy.values.size(), 1u);
    EXPECT_EQ(RunWith({"--undo"}).exitCode, 1);
    EXPECT_EQ(host_.stored, mine);

    host_.stored = fixed;
    legacy(mark);
    UserSets(chosen);
    EXPECT_EQ(RunWith({"--undo", "--force"}).exitCode, 1);
    EXPECT_EQ(host_.StoredTexts(), original);
  }
}

// A switch of the locale after a 1.0.0 fix, or after a fix that found no
// LocaleName, gives a format that fails: never mixed with the values before.
TEST_F(FixTest, ACopyWithoutItsLocaleNeverPutsItsValuesIntoAnotherLocale) {
  const auto legacyCopy = [this] {
    ASSERT_EQ(RunWith({"--fix"}).exitCode, 0);
    host_.copy = {};
    host_.legacy = {true,
                    {{"sShortDate", DataOfText("d.M.yyyy")},
                     {"sDate", DataOfText(".")},
                     {"iDate", DataOfText("1")},
                     {"iCalendarType", DataOfText("1")},
                     {"Complete", DataOfText("1")}}};
  };
  const auto unnamedCopy = [this] {
    host_.localeName.reset();
    ASSERT_EQ(RunWith({"--fix"}).exitCode, 0);
  };
  for (const auto& copy : {std::function<void()>(legacyCopy), std::function<void()>(unnamedCopy)}) {
    for (const bool fixFirst : {false, true}) {
      SCOPED_TRACE(fixFirst ? "--fix, then --undo" : "--undo");
      Hold(kGermany, kGerman);
      copy();
      host_.SwitchLocale("fr-FR", kFrench);
      LoadUserLocale(fake_, kFrance);
      if (fixFirst) {
        EXPECT_EQ(RunWith({"--fix"}).exitCode, 0);
        EXPECT_EQ(RunWith({"--undo"}).exitCode, 1);
      } else {
        const dfcheck::Output output = RunWith({"--undo"});
        EXPECT_EQ(output.exitCode, 2);
        EXPECT_TRUE(Contains(output.err, "records no format")) << output.err;
      }
      EXPECT_EQ(host_.StoredTexts(), kFrench);
    }
  }
}

// Locked out, --fix and --undo must give 2 and write nothing, neither settings nor copy.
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
  // Counted by the host over the runs above, so a write made before taking the lock or after
  // releasing it would show here.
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
  EXPECT_TRUE(Contains(
      undo.out,
      R"(Removed the short date's separator (sDate) "/": it was not stored before the fix.)"))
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
                       "short date (sShortDate) did not read back as written. The values that the "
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
  // By the time the copy is to be removed the settings are already restored. Left like that beside
  // a copy still in force, they would not match what the copy says the fix had set.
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
  // The raw values cannot be compared here, so what counts is that reading the key gives the same
  // generation and the same contents as before.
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
    EXPECT_EQ(Contains(check.out, "Note: your organisation has turned on the policy"), c.on);
    for (const char* action : {"--fix", "--dry-run", "--undo"}) {
      const dfcheck::Output output = RunWith({action});
      EXPECT_EQ(output.exitCode == 2, c.on) << action;
      EXPECT_EQ(Contains(output.err,
                         "your organisation's policy \"Disallow user override of locale "
                         "settings\" keeps these settings. Nothing was changed; ask your "
                         "administrator."),
                c.on);
    }
    if (c.on) {
      EXPECT_EQ(host_.StoredTexts(), kGerman);
      EXPECT_FALSE(host_.copy.exists);
      EXPECT_EQ(host_.announcements, 0);
    }
    // Where the check passes too, --dry-run refuses as --fix does.
    Hold(kGermany, kGerman);
    host_.policy = {};
    ASSERT_EQ(RunWith({"--fix"}).exitCode, 0);
    host_.policy = {c.machine, c.user};
    EXPECT_EQ(RunWith({"--dry-run"}).exitCode == 2, c.on);
    EXPECT_EQ(RunWith({"--fix"}).exitCode == 2, c.on);
  }
}

TEST_F(FixTest, ListsEveryValueThatChangesTheDerivedOnesIncluded) {
  const struct {
    Texts stored;
    std::vector<std::string> lines;
  } kCases[] = {
      {kGerman,
       {R"(short date (sShortDate) from "d.M.yyyy" to "yyyy/M/d")",
        R"(the short date's separator (sDate) from "." to "/")",
        R"(the short date's order (iDate) from day, month, year (1) to year, month, day (2))"}},
      {kUsDefaults,
       {R"(short date (sShortDate) from "M/d/yyyy" to "yyyy/M/d")",
        R"(the short date's order (iDate) from month, day, year (0) to year, month, day (2))"}},
      {kMostlyAbsent,
       {R"(short date (sShortDate) from "dd-MM-yyyy" to "yyyy/MM/dd")",
        R"(the short date's separator (sDate) from (not stored) to "/")",
        R"(the short date's order (iDate) from (not stored) to year, month, day (2))"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.lines.front());
    Hold(kEnglishUs, c.stored);
    const dfcheck::Output dryRun = RunWith({"--dry-run"});
    const dfcheck::Output fix = RunWith({"--fix"});
    const dfcheck::Output undo = RunWith({"--undo"});
    for (const std::string& line : c.lines) {
      EXPECT_TRUE(Contains(dryRun.out, "Would change " + line + ".\n")) << dryRun.out;
      EXPECT_TRUE(Contains(fix.out, "Changed " + line + ".\n")) << fix.out;
    }
    EXPECT_EQ(Contains(dryRun.out, "sDate"), c.lines.size() == 3) << dryRun.out;
    EXPECT_EQ(Contains(fix.out, "sDate"), c.lines.size() == 3) << fix.out;
    EXPECT_TRUE(Contains(undo.out, "Found the copy under")) << undo.out;
    EXPECT_TRUE(Contains(undo.out, "(iDate) ")) << undo.out;
  }
  Hold(kEnglishUs, kGerman);
  const dfcheck::Output json = RunWith({"--fix", "--json"});
  EXPECT_TRUE(Contains(json.out, R"({"setting":"sDate","from":".","to":"/"})")) << json.out;
  EXPECT_TRUE(Contains(json.out, R"({"setting":"iDate","from":"1","to":"2"})")) << json.out;
}

TEST_F(FixTest, EveryActionExitsWithTheChecksAnswerOrTwoHavingChangedNothing) {
  // Without a refusal the exit code is the check's answer after the action: 0 once the format is
  // fixed, 1 while it is not. A dry run thus gives 1, as it changes nothing, and so does an undo
  // with nothing saved.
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
    // Set only after the preparing fix, which needs the lock itself, and cleared below because
    // Hold leaves it as it is.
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
    // Said removed, it is; else the copy is there, or what is left of it is
    // named, for the next undo to take.
    const bool leftOver = Contains(undo.out, "Could not remove all of the saved copy");
    EXPECT_EQ(Contains(undo.out, "Removed the saved copy"), undo.exitCode != 2 && !leftOver);
    if (undo.exitCode == 2) {
      EXPECT_TRUE(host_.CopyIsWhole());
    } else {
      EXPECT_EQ(host_.copy.values.empty(), !leftOver) << undo.out;
      EXPECT_FALSE(host_.CopyIsWhole());
    }
    if (undo.exitCode == 2 || leftOver) {
      EXPECT_NE(RunWith({"--undo"}).exitCode, 2);
    }
    EXPECT_EQ(host_.StoredTexts(), kGerman);
    EXPECT_TRUE(host_.copy.values.empty());
  }
}

// A write that fails after the first, so that the values are put back,
// and a write of that put-back lost: the refusal says so, and the copy
// that it points to gets the values before the fix back.
TEST_F(FixTest, APutBackThatLosesAWriteSaysWhatIsLeftAndHowToGetBack) {
  for (const char* action : {"--fix", "--undo"}) {
    const bool undo = std::string(action) == "--undo";
    bool putBackFailed = false;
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
        putBackFailed = true;
        EXPECT_TRUE(Contains(output.err, "did not read back as written")) << output.err;
        EXPECT_TRUE(Contains(output.err,
                             "the saved copy under HKCU\\Software\\DateFormatCheck\\SavedSettings"))
            << output.err;
        EXPECT_TRUE(Contains(output.err, "dfcheck --undo")) << output.err;
        EXPECT_TRUE(host_.CopyIsWhole());
      } else {
        EXPECT_EQ(host_.stored, before) << output.err;
      }
      EXPECT_NE(RunWith({"--undo"}).exitCode, 2);
      EXPECT_EQ(host_.StoredTexts(), kKoreanEra);
      EXPECT_FALSE(host_.CopyIsWhole());
    }
    EXPECT_TRUE(putBackFailed) << action << ": no lost write failed its put-back";
  }
}

// A value that the system never keeps, however written: the fix's read-back
// names it, the derived ones included, and puts the others back.
TEST_F(FixTest, AFixWhoseValueNeverKeepsNamesItAndPutsTheRestBack) {
  const struct {
    UserItem item;
    UserLocale locale;
    Texts start;  // where the fix changes the item
  } kCases[] = {
      {UserItem::ShortDate, kGermany, kGerman},
      {UserItem::DateSep, kGermany, kGerman},
      {UserItem::DateOrder, kGermany, kGerman},
      {UserItem::CalendarType, kKorean, kKoreanEra},
  };
  for (const auto& c : kCases) {
    const std::string name(dfcheck::ValueName(c.item));
    SCOPED_TRACE(name);
    Hold(c.locale, c.start);
    host_.ignoreWritesOf = {c.item};
    const dfcheck::Output output = RunWith({"--fix"});
    host_.ignoreWritesOf.clear();
    EXPECT_EQ(output.exitCode, 2);
    EXPECT_TRUE(Contains(output.err, "(" + name +
                                         ") did not read back as written. The earlier values "
                                         "are back, and the copy saved by this run is removed"))
        << output.err;
    EXPECT_EQ(host_.StoredTexts(), c.start);
    EXPECT_FALSE(host_.copy.exists);
  }
}

}  // namespace
