// The README's table of when the answer is yes, row by row, against
// dfcheck's diagnosis of each locale with that format.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "dfcheck/core/diagnosis.h"
#include "tests/dfcheck/user_locale.h"

namespace {

// The table's rows: each cell, without its code quotes.
std::vector<std::vector<std::string>> TableRows(const std::string& readme) {
  std::vector<std::vector<std::string>> rows;
  const std::size_t start = readme.find("## When the answer is yes");
  std::istringstream lines(readme.substr(start, readme.find("\n## ", start + 1) - start));
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("| ") || line.starts_with("| locale") || line.starts_with("|---"))
      continue;
    std::vector<std::string> cells;
    for (std::size_t at = 1; at < line.size();) {
      const std::size_t end = line.find(" |", at);
      std::string cell = line.substr(at + 1, end - at - 1);
      if (cell.size() >= 2 && cell.front() == '`' && cell.back() == '`')
        cell = cell.substr(1, cell.size() - 2);
      cells.push_back(cell);
      at = end + 2;
    }
    rows.push_back(cells);
  }
  return rows;
}

// The text as the locale gives it in its code page: the CJK characters of
// the table in code page 950; any character outside ASCII as "?" in the
// others, as the conversion of a character that the code page lacks gives.
std::string InCodePage(const std::string& utf8, std::uint32_t codePage) {
  const std::map<std::string, std::string> kBig5{
      {"\xE5\xB9\xB4", "\xA6\x7E"}, {"\xE6\x9C\x88", "\xA4\xEB"}, {"\xE6\x97\xA5", "\xA4\xE9"}};
  std::string text;
  for (std::size_t at = 0; at < utf8.size();) {
    if (static_cast<unsigned char>(utf8[at]) < 0x80) {
      text += utf8[at++];
      continue;
    }
    const std::string character = utf8.substr(at, 3);
    const auto big5 = kBig5.find(character);
    text += codePage == 950 && big5 != kBig5.end() ? big5->second : "?";
    at += 3;
  }
  return text;
}

TEST(ReadmeRule, EveryRowOfTheTableIsWhatDfcheckAnswers) {
  const UserLocale kGerman{"de-DE", 0x0407, 1252, {}, "d.M.yyyy", ".", 1, 0, {}, {}};
  const UserLocale kHungarian{"hu-HU", 0x040E, 1250, {}, "yyyy. MM. dd.", ". ", 1, 0, {}, {}};
  const std::map<std::string, UserLocale> kLocales{{"en-US", kEnglishUs},
                                                   {"de-DE", kGerman},
                                                   {"ko-KR", kKorean},
                                                   {"hu-HU", kHungarian},
                                                   {"zh-TW", kChineseTaiwan}};
  std::ifstream file(DFC_README);
  const std::string readme((std::istreambuf_iterator<char>(file)), {});
  const auto rows = TableRows(readme);
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 5u);
    SCOPED_TRACE(row[0] + " " + row[1] + " " + row[2] + " " + row[3]);
    const UserLocale& base = kLocales.at(row[0]);
    FakeLocale fake;
    const TRegionalRecords records =
        LoadUserLocale(fake, WithFormat(base, InCodePage(row[1], base.codePage),
                                        InCodePage(row[2], base.codePage), std::stoi(row[3])));
    const dfcheck::Diagnosis diagnosis = dfcheck::Diagnose(fake, records, false);
    const bool yes = row[4].starts_with("yes");
    EXPECT_EQ(diagnosis.outcome.kind == DialogKind::Information, yes) << row[4];
    const std::size_t as = row[4].find("but as ");
    if (as != std::string::npos) {
      ASSERT_TRUE(diagnosis.readsAs.has_value());
      EXPECT_EQ(std::to_string(diagnosis.readsAs->year) + "-01-01", row[4].substr(as + 7));
    }
  }
}

}  // namespace
