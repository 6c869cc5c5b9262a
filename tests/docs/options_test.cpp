// docs/dfcheck.md's table of arguments names every option that dfcheck's
// usage names, and none that it does not.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "dfcheck/core/texts.h"

namespace {

std::set<std::string> OptionsIn(const std::string& text) {
  static const std::regex option(R"(--[a-z][a-z0-9-]*|/\?)");
  std::set<std::string> found;
  for (std::sregex_iterator at(text.begin(), text.end(), option), end; at != end; ++at)
    found.insert(at->str());
  return found;
}

// The first cell of each row of the table under "| argument |".
std::string FirstCellsOfArgumentTable(std::istream& doc) {
  std::string cells;
  bool inside = false;
  for (std::string line; std::getline(doc, line);) {
    if (line.starts_with("| argument |")) {
      inside = true;
    } else if (inside && !line.starts_with("|---")) {
      if (!line.starts_with("| ")) break;
      cells += line.substr(0, line.find(" |", 2)) + "\n";
    }
  }
  return cells;
}

TEST(DfcheckDoc, ArgumentTableNamesTheUsagesOptions) {
  std::ifstream doc(DFC_DFCHECK_DOC);
  ASSERT_TRUE(doc) << DFC_DFCHECK_DOC;
  const std::set<std::string> documented = OptionsIn(FirstCellsOfArgumentTable(doc));
  const std::set<std::string> usage =
      OptionsIn(dfcheck::Say<dfcheck::Text::Usage>(dfcheck::Language::English));
  EXPECT_FALSE(usage.empty());
  EXPECT_EQ(documented, usage) << "docs/dfcheck.md's table of arguments against dfcheck --help";
}

}  // namespace
