// The saved copy as dfcheck 1.0.0, 1.1.0 and 1.2.0 left it, from fixtures that
// their own code wrote (fixtures/README.md): this build reads each as it
// should, and writes the same bytes in the same order where it writes
// that state.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dfcheck/core/run.h"
#include "tests/dfcheck/fake_host.h"
#include "tests/dfcheck/user_locale.h"

namespace {

using dfcheck::DataOfText;
using dfcheck::RegistryData;
using dfcheck::UserItem;

const UserLocale kGermany{"de-DE", 0x0407, 1252, {}, "d.M.yyyy", ".", 1, 0, {}, {}};
// Where every fixture starts: de-DE's own format, its calendar not stored.
const Texts kStart{
    {UserItem::ShortDate, "d.M.yyyy"}, {UserItem::DateSep, "."}, {UserItem::DateOrder, "1"}};
const Texts kUsersChoice{
    {UserItem::ShortDate, "dd-MM-yyyy"}, {UserItem::DateSep, "-"}, {UserItem::DateOrder, "1"}};

constexpr char kInternational[] = "Control Panel\\International";
constexpr char kLegacyKey[] = "Software\\DateFormatCheck";
constexpr char kCopyKey[] = "Software\\DateFormatCheck\\SavedSettings";

// A key's values by name, in the order that they were last written.
using Values = std::vector<std::pair<std::string, RegistryData>>;
// The keys under HKEY_CURRENT_USER that hold the user's values and the copy.
using Keys = std::map<std::string, Values>;

// The "text" of a fixture's line, its \\ and \" escapes undone, from at.
std::optional<std::string> QuotedAt(const std::string& line, std::size_t& at) {
  if (at >= line.size() || line[at] != '"') return std::nullopt;
  std::string text;
  for (++at; at < line.size() && line[at] != '"'; ++at) {
    if (line[at] == '\\') ++at;
    if (at < line.size()) text += line[at];
  }
  if (at++ >= line.size()) return std::nullopt;
  return text;
}

// "name"="text" as the system stores a text, or "name"=hex(1):4d,00,... byte for byte.
std::optional<std::pair<std::string, RegistryData>> ValueLine(const std::string& line) {
  std::size_t at = 0;
  const std::optional<std::string> name = QuotedAt(line, at);
  if (!name || line.compare(at, 1, "=") != 0) return std::nullopt;
  ++at;
  if (const std::optional<std::string> text = QuotedAt(line, at))
    return at == line.size() ? std::optional(std::pair(*name, DataOfText(*text))) : std::nullopt;
  constexpr std::string_view kHex = "hex(1):";
  if (line.compare(at, kHex.size(), kHex) != 0) return std::nullopt;
  RegistryData data;
  for (at += kHex.size(); at + 2 <= line.size(); at += 3)
    data.bytes += static_cast<char>(std::stoi(line.substr(at, 2), nullptr, 16));
  return std::pair(*name, data);
}

Keys ReadFixture(const std::string& name) {
  std::ifstream file(std::string(DFC_FIXTURES) + "/" + name + ".reg");
  EXPECT_TRUE(file) << name << ": no such fixture";
  constexpr std::string_view kRoot = "[HKEY_CURRENT_USER\\";
  Keys keys;
  Values* key = nullptr;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == ';') continue;
    if (line.starts_with(kRoot) && line.ends_with(']')) {
      key = &keys[line.substr(kRoot.size(), line.size() - kRoot.size() - 1)];
      continue;
    }
    const auto value = ValueLine(line);
    if (key == nullptr || !value) {
      ADD_FAILURE() << name << ": not a line of a fixture: " << line;
      continue;
    }
    key->push_back(*value);
  }
  return keys;
}

// The keys as a fixture writes them, for a comparison that shows the lines.
std::string TextOf(const Keys& keys) {
  std::string text;
  for (const auto& [path, values] : keys) {
    text += "[" + path + "]\n";
    for (const auto& [name, data] : values)
      text += name + " = " + dfcheck::Quoted(dfcheck::TextOfData(data)) + " (" +
              std::to_string(data.bytes.size()) + " bytes)\n";
  }
  return text;
}

class SavedCopyFixtures : public ::testing::Test {
 protected:
  void Start() {
    LoadUserLocale(fake_, kGermany);
    host_.Hold("d.M.yyyy", ".", "1", "1");
    host_.localeName = "de-DE";
    host_.stored = DataOf(kStart);
    host_.copy = host_.legacy = {};
    host_.copyOrder.clear();
    host_.legacyOrder.clear();
    host_.NewProcess();
  }

  // The fixture's keys in the fake registry.
  void Load(const Keys& keys) {
    Start();
    host_.localeName.reset();
    host_.stored.clear();
    for (const auto& [name, data] : keys.at(kInternational)) {
      if (name == "LocaleName") host_.localeName = dfcheck::TextOfData(data);
      for (const UserItem item : dfcheck::kAllItems)
        if (dfcheck::ValueName(item) == name) host_.stored[item] = data;
    }
    const auto load = [&keys](const char* path, dfcheck::KeyValues& key,
                              std::vector<std::string>& order) {
      const auto found = keys.find(path);
      if (found == keys.end()) return;
      key.exists = true;
      for (const auto& [name, data] : found->second) {
        key.values[name] = data;
        order.push_back(name);
      }
    };
    load(kLegacyKey, host_.legacy, host_.legacyOrder);
    load(kCopyKey, host_.copy, host_.copyOrder);
    host_.NewProcess();
  }

  // The fake registry's keys as a fixture holds them.
  Keys Now() const {
    Keys keys;
    Values& international = keys[kInternational];
    if (host_.localeName) international.emplace_back("LocaleName", DataOfText(*host_.localeName));
    for (const UserItem item : dfcheck::kAllItems)
      if (host_.stored.count(item) != 0)
        international.emplace_back(dfcheck::ValueName(item), host_.stored.at(item));
    const auto add = [&keys](const char* path, const dfcheck::KeyValues& key,
                             const std::vector<std::string>& order) {
      if (!key.exists) return;
      Values& values = keys[path];
      for (const std::string& name : order) values.emplace_back(name, *key.values.at(name));
    };
    add(kLegacyKey, host_.legacy, host_.legacyOrder);
    add(kCopyKey, host_.copy, host_.copyOrder);
    return keys;
  }

  dfcheck::Output RunWith(const std::vector<std::string>& args, int kill = 0) {
    host_.NewProcess();
    host_.killAfterWrite = kill;
    const dfcheck::Output output = dfcheck::Run(args, host_, fake_);
    host_.killAfterWrite = 0;
    return output;
  }

  FakeLocale fake_;
  FakeHost host_{fake_};
};

TEST_F(SavedCopyFixtures, EachIsReadAsItShould) {
  const struct {
    const char* fixture;
    std::vector<std::string> args;
    int exitCode;
    std::string said;   // in the output
    Texts end;          // the user's values after the run
    Values copyKeyEnd;  // the values left where the copy was; no key where none
  } kCases[] = {
      {"1.0.0/whole",
       {"--undo"},
       1,
       R"(Restored short date (sShortDate) from "yyyy/M/d" to "d.M.yyyy".)",
       kStart,
       {}},
      // No mark: no copy, and maybe not dfcheck's: left alone.
      {"1.0.0/pending",
       {"--undo"},
       1,
       "Nothing to undo: HKCU\\Software\\DateFormatCheck\\SavedSettings holds no saved values.",
       kStart,
       {{"sShortDate", DataOfText("d.M.yyyy")},
        {"sDate", DataOfText(".")},
        {"iDate", DataOfText("1")},
        {"Absent", DataOfText("iCalendarType")}}},
      // A 1.0.0 copy records neither what the fix left nor the locale, and
      // its fix left a format that passes: one that fails was chosen since,
      // and is put back over only when forced. An undo that it ended part
      // of the way gives such a format too.
      {"1.0.0/restoring",
       {"--undo"},
       2,
       "the saved copy under HKCU\\Software\\DateFormatCheck records no format, and the "
       "format now fails the check",
       {},
       {}},
      {"1.0.0/restoring",
       {"--undo", "--force"},
       1,
       R"(Restored the short date's order (iDate) from year, month, day (2) to day, month, year (1).)",
       kStart,
       {}},
      {"1.0.0/user_change",
       {"--undo"},
       2,
       "the saved copy under HKCU\\Software\\DateFormatCheck records no format",
       {},
       {}},
      {"1.0.0/user_change",
       {"--undo", "--force"},
       1,
       R"(Restored short date (sShortDate) from "dd-MM-yyyy" to "d.M.yyyy".)",
       kStart,
       {}},
      {"1.0.0/foreign_names",
       {"--undo"},
       1,
       R"(Restored short date (sShortDate) from "yyyy/M/d" to "d.M.yyyy".)",
       kStart,
       {{"Theirs", DataOfText("kept")}}},
      {"1.1.0/whole",
       {"--undo"},
       1,
       R"(Restored short date (sShortDate) from "yyyy/M/d" to "d.M.yyyy".)",
       kStart,
       {}},
      {"1.1.0/whole", {"--fix"}, 0, "Nothing to change: the check passes.\n", {}, {}},
      // Ended before it changed a setting: nothing to put back, and the copy goes.
      {"1.1.0/pending",
       {"--undo"},
       1,
       R"(of a fix that ended before it recorded what it left: short date (sShortDate) )"
       R"("d.M.yyyy"; calendar type (iCalendarType) (not stored); the short date's separator )"
       R"((sDate) "."; the short date's order (iDate) day, month, year (1).)",
       kStart,
       {}},
      {"1.1.0/restoring",
       {"--undo"},
       1,
       R"(Restored short date (sShortDate) from "yyyy/M/d" to "d.M.yyyy".)",
       kStart,
       {}},
      {"1.1.0/user_change",
       {"--undo"},
       1,
       R"(Left short date (sShortDate) at "dd-MM-yyyy": you changed it since the fix (the fix )"
       R"(set "yyyy/M/d"; before it, it was "d.M.yyyy").)",
       kUsersChoice,
       {}},
      {"1.1.0/second_fix",
       {"--undo"},
       1,
       R"(Restored short date (sShortDate) from "yyyy/MM/dd" to "dd-MM-yyyy".)",
       kUsersChoice,
       {}},
      // Ended before it changed a setting, with what it was to set.
      {"1.2.0/pending",
       {"--undo"},
       1,
       R"(of a fix that ended before it recorded what it left: short date (sShortDate) )"
       R"("d.M.yyyy", which the fix set to "yyyy/M/d"; calendar type (iCalendarType) (not )"
       R"(stored); the short date's separator (sDate) ".", which the fix set to "/"; the short )"
       R"(date's order (iDate) day, month, year (1), which the fix set to year, month, day (2).)",
       kStart,
       {}},
      {"1.2.0/restoring",
       {"--undo"},
       1,
       R"(Restored short date (sShortDate) from "yyyy/M/d" to "d.M.yyyy".)",
       kStart,
       {}},
      {"1.1.0/foreign_names",
       {"--undo"},
       1,
       R"(Restored short date (sShortDate) from "yyyy/M/d" to "d.M.yyyy".)",
       kStart,
       {{"Note", DataOfText("mine")}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.fixture) + ", " + c.args.front() +
                 (c.args.size() > 1 ? " " + c.args.back() : ""));
    const Keys fixture = ReadFixture(c.fixture);
    Load(fixture);
    const dfcheck::Output output = RunWith(c.args);
    EXPECT_EQ(output.exitCode, c.exitCode) << output.err;
    EXPECT_NE((output.out + output.err).find(c.said), std::string::npos)
        << output.out << output.err;
    Keys end = Now();
    if (c.end.empty()) {
      EXPECT_EQ(TextOf(end), TextOf(fixture));  // nothing written
      continue;
    }
    Load({{kInternational, {{"LocaleName", DataOfText("de-DE")}}}});
    host_.stored = DataOf(c.end);
    Keys expected = Now();
    const char* copyKey = std::string(c.fixture).starts_with("1.0.0") ? kLegacyKey : kCopyKey;
    if (!c.copyKeyEnd.empty()) expected[copyKey] = c.copyKeyEnd;
    if (std::string(copyKey) == kCopyKey && !c.copyKeyEnd.empty()) expected[kLegacyKey];
    EXPECT_EQ(TextOf(end), TextOf(expected));
  }
}

// Where this build writes the state, the same values, bytes and order. A
// run killed after some write makes the states that no run ends in.
TEST_F(SavedCopyFixtures, ThisBuildWritesTheSameBytesInTheSameOrder) {
  const auto userSets = [this] {
    for (const auto& [item, text] : kUsersChoice) host_.stored[item] = DataOfText(text);
  };
  const struct {
    const char* fixture;
    std::function<void(int kill)> runs;  // the last of them killed after write kill, or not at all
    bool killed;
  } kCases[] = {
      {"1.1.0/whole", [this](int) { RunWith({"--fix"}); }, false},
      {"1.2.0/pending", [this](int kill) { RunWith({"--fix"}, kill); }, true},
      {"1.2.0/restoring",
       [this](int kill) {
         RunWith({"--fix"});
         RunWith({"--undo"}, kill);
       },
       true},
      {"1.1.0/second_fix",
       [&](int) {
         RunWith({"--fix"});
         userSets();
         RunWith({"--fix"});
       },
       false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.fixture);
    const std::string fixture = TextOf(ReadFixture(c.fixture));
    if (!c.killed) {
      Start();
      c.runs(0);
      EXPECT_EQ(TextOf(Now()), fixture);
      continue;
    }
    bool written = false;
    for (int kill = 1; !written; ++kill) {
      Start();
      c.runs(kill);
      if (host_.dropped == 0) break;  // every write has had its turn
      written = TextOf(Now()) == fixture;
    }
    EXPECT_TRUE(written) << "no run killed after any of its writes left\n" << fixture;
  }
}

}  // namespace
