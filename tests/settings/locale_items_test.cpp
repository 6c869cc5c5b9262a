/*
 * Checks the steps from a locale item's bytes to a setting: LocaleText and LocaleChar read the
 * same answer with different room for it, and IntOrDefault turns a whole text into a number or
 * gives the caller's default.
 */
#include <climits>
#include <optional>

#include "tests/settings/settings_fixture.h"

namespace {

constexpr std::uint32_t kItem = locale_item::kShortDate;

// A text item fits 255 bytes and its NUL, a character item one byte.
TEST(LocaleItems, TakeTheFallBackOnlyWhenUnansweredOrTooLong) {
  const struct {
    const char* name;
    std::optional<std::string> answer;  // nullopt: unanswered
    std::string text;
    char character;
  } kCases[] = {
      {"unanswered", std::nullopt, "fallback", '/'},
      {"held empty", "", "", '\0'},
      {"one byte", "-", "-", '-'},
      {"dot and space", ". ", ". ", '/'},
      {"a double-byte character", kTaiwanAm.substr(0, 2), kTaiwanAm.substr(0, 2), '/'},
      {"255 bytes", std::string(255, 'y'), std::string(255, 'y'), '/'},
      {"256 bytes", std::string(256, 'y'), "fallback", '/'},
  };
  // An empty answer still counts as one: it gives empty text and a NUL character, not the
  // fall-backs.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FakeLocale locale;
    if (c.answer) locale.Answer(kItem, *c.answer);
    EXPECT_EQ(LocaleText(locale, 0x0409, kItem, "fallback"), c.text);
    EXPECT_EQ(LocaleChar(locale, 0x0409, kItem, '/'), c.character);
  }
}

TEST(IntOrDefault, ReadsTheWholeTextOrGivesTheDefault) {
  constexpr std::int32_t kDefault = 77;
  const struct {
    const char* text;
    std::int32_t expected;
  } kCases[] = {
      {"0", 0},
      {"1912", 1912},
      {"0012", 12},
      {"-12", -12},
      {"+12", 12},
      {"   12", 12},
      {"  -12", -12},
      {"12 ", kDefault},
      {"1 2", kDefault},
      {"\t12", kDefault},
      {"", kDefault},
      {"   ", kDefault},
      {"-", kDefault},
      {"+", kDefault},
      {"- 1", kDefault},
      {"1.5", kDefault},
      {"12a", kDefault},
      {"$1F", 31},
      {"$1f", 31},
      {"x1F", 31},
      {"X1f", 31},
      {"0x1F", 31},
      {"0X1f", 31},
      {"  $10", 16},
      {"$", kDefault},
      {"0x", kDefault},
      {"$1G", kDefault},
      {"-$1", kDefault},
      {"1F", kDefault},
      {"2147483647", INT_MAX},
      {"2147483648", kDefault},
      {"-2147483648", INT_MIN},
      {"-2147483649", kDefault},
      {"99999999999999999999", kDefault},
      {"0x7FFFFFFF", INT_MAX},
      {"0x80000000", kDefault},
      {"$FFFFFFFFFFFFFFFF1", kDefault},
  };
  // Leading spaces are skipped, but a tab or a trailing space spoils the number. A sign cannot
  // stand before a hex prefix, and 0x80000000 is out of range rather than negative. No row expects
  // 77 as a parsed value, so a default cannot pass for one.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IntOrDefault(c.text, kDefault), c.expected);
  }
}

}  // namespace
