// The overridden items answer through the load: the locale they wrap, and
// every load through it, stays as it was.
#include "dfcheck/core/locale_overrides.h"

#include <gtest/gtest.h>

#include "settings/locale_items.h"
#include "settings/settings_load.h"
#include "tests/support/fake_locale.h"

namespace {

using dfcheck::LocaleOverrides;

TEST(LocaleOverrides, AnswerTheirItemsAndPassTheRestOn) {
  FakeLocale fake;
  fake.Answer(locale_item::kShortDate, "M/d/yyyy");
  fake.Answer(locale_item::kDateSep, "/");
  LocaleOverrides overrides(fake);
  overrides.Answer(locale_item::kShortDate, "yyyy-MM-dd");
  overrides.Answer(locale_item::kDateSep, "-");

  const TRegionalRecords overridden = RecordsLoadedFrom(overrides);
  EXPECT_EQ(overridden.RegionalSettings.DatePattern, "yyyy-MM-dd");
  EXPECT_EQ(overridden.RegionalSettings.DateSep, '-');
  EXPECT_EQ(LocaleText(overrides, 0x0409, locale_item::kAmText, "none"),
            LocaleText(fake, 0x0409, locale_item::kAmText, "none"));

  EXPECT_EQ(RecordsLoadedFrom(fake).RegionalSettings.DatePattern, "M/d/yyyy");
}

// As GetLocaleInfoA: the text and its NUL fit the buffer, or nothing is written.
TEST(LocaleOverrides, GiveNothingWhereTheTextDoesNotFit) {
  FakeLocale fake;
  LocaleOverrides overrides(fake);
  overrides.Answer(locale_item::kShortDate, "yyyy/MM/dd");
  char buffer[11] = "untouched";
  EXPECT_EQ(overrides.GetLocaleInfoA(0x0409, locale_item::kShortDate, buffer, 10), 0);
  EXPECT_STREQ(buffer, "untouched");
  EXPECT_EQ(overrides.GetLocaleInfoA(0x0409, locale_item::kShortDate, buffer, 11), 11);
  EXPECT_STREQ(buffer, "yyyy/MM/dd");
  EXPECT_EQ(overrides.GetLocaleInfoA(0x0409, locale_item::kShortDate, buffer, 0), 0);
}

}  // namespace
