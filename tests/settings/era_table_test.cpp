/*
 * Runs LoadEraTable against a fake locale that holds lists of era names and year offsets. Each
 * table starts with earlier contents, so that a replaced table can be told from an untouched one.
 * The first test varies the lists of one calendar, the second the setting that selects the
 * calendar.
 */
#include <optional>

#include "settings/era_table.h"
#include "tests/settings/settings_fixture.h"

namespace {

using Names = std::vector<std::string>;
using EraTable = SettingsTest;

// The expected table: the entries given, then empty names with no offset.
std::vector<TEraEntry> Table(std::vector<TEraEntry> entries) {
  // One era given as {kMinguo, 1912} is followed by {"", -1} up to the table's size.
  entries.resize(kEraTableSize, TEraEntry{"", -1});
  return entries;
}

TEST_F(EraTable, PairsTheFirstSevenNamesWithTheFirstSevenOffsets) {
  const struct {
    const char* name;
    std::optional<Names> names, offsets;  // nullopt: the enumeration fails
    // Names and offsets fill the table independently: three names with two offsets expect {"C",
    // -1}, and one name with two offsets expects {"", 2}. An offset that is present but no number,
    // such as "Heisei", expects 0 and not -1.
    std::vector<TEraEntry> table;
  } kCases[] = {
      {"one era", Names{kMinguo}, Names{"1912"}, Table({{kMinguo, 1912}})},
      {"fewer than seven", Names{"A", "B"}, Names{"1", "2"}, Table({{"A", 1}, {"B", 2}})},
      {"exactly seven", Names{"A", "B", "C", "D", "E", "F", "G"},
       Names{"1", "2", "3", "4", "5", "6", "7"},
       Table({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}, {"F", 6}, {"G", 7}})},
      {"more than seven", Names{"A", "B", "C", "D", "E", "F", "G", "H", "I"},
       Names{"1", "2", "3", "4", "5", "6", "7", "8", "9"},
       Table({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}, {"F", 6}, {"G", 7}})},
      {"more names than offsets", Names{"A", "B", "C"}, Names{"1", "2"},
       Table({{"A", 1}, {"B", 2}, {"C", -1}})},
      {"more offsets than names", Names{"A"}, Names{"1", "2"}, Table({{"A", 1}, {"", 2}})},
      {"an offset that is no number", Names{"A", "B"}, Names{"1989", "Heisei"},
       Table({{"A", 1989}, {"B", 0}})},
      {"names fail", std::nullopt, Names{"1912"}, Table({{"", 1912}})},
      {"offsets fail", Names{kMinguo}, std::nullopt, Table({{kMinguo, -1}})},
      {"an empty calendar", Names{}, Names{}, Table({})},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FakeLocale locale;
    locale.Answer(locale_item::kOptionalCalendar, "4");
    if (c.names) locale.SetCalendar(kCalendarTaiwan, kCalEraString, *c.names);
    if (c.offsets) locale.SetCalendar(kCalendarTaiwan, kCalYearOffsetRange, *c.offsets);
    TEraTable table;
    // Any entry that the load fails to overwrite keeps "earlier" and 5 and so differs from the
    // expected padding.
    table.fill(TEraEntry{"earlier", 5});

    LoadEraTable(locale, table);

    EXPECT_EQ(Eras(table), c.table);
  }
}

TEST_F(EraTable, ReadsEachEraCalendarAndLeavesTheTableForAnyOther) {
  const struct {
    std::optional<std::string> optionalCalendar;
    bool loads;
  } kCases[] = {
      {"3", true},  {"4", true},  {"5", true}, {"0x4", true},         {"1", false},
      {"2", false}, {"6", false}, {"", false}, {std::nullopt, false}, {"4 ", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.optionalCalendar.value_or("unanswered"));
    FakeLocale locale;
    if (c.optionalCalendar) locale.Answer(locale_item::kOptionalCalendar, *c.optionalCalendar);
    // Each calendar has its own lists, even those that must not load, so an unchanged table shows
    // that the setting was turned down and not that data was lacking. The number in the name and
    // offset tells which calendar was read.
    for (const std::uint32_t calendar : {1u, 2u, 3u, 4u, 5u, 6u}) {
      locale.SetCalendar(calendar, kCalEraString, {"Era" + std::to_string(calendar)});
      locale.SetCalendar(calendar, kCalYearOffsetRange, {std::to_string(calendar)});
    }
    const std::vector<TEraEntry> earlier = Table({{"earlier", 5}});
    TEraTable table;
    std::copy(earlier.begin(), earlier.end(), table.begin());

    LoadEraTable(locale, table);

    if (c.loads) {
      // The setting is converted to a number because it can be written in hexadecimal: "0x4"
      // expects {"Era4", 4}, just as "4" does.
      const std::int32_t calendar = IntOrDefault(*c.optionalCalendar, 0);
      EXPECT_EQ(Eras(table), Table({{"Era" + std::to_string(calendar), calendar}}));
    } else {
      // "4 " with its trailing space belongs here: the table must stay as it was, not be emptied.
      EXPECT_EQ(Eras(table), earlier);
    }
  }
}

}  // namespace
