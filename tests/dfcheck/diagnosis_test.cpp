// The diagnosis over the real locales' defaults, custom formats and the era
// calendars: each row gives the reason and the suggestion, and the
// suggestion is loaded from a locale that holds it.
#include "dfcheck/core/diagnosis.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "check/date_check.h"
#include "tests/dfcheck/user_locale.h"

namespace dfcheck {
namespace {

using change::kCalendar;
using change::kOrder;
using change::kSeparator;

// One locale and what Diagnose must say of it. Information rows carry no reasons and no
// suggestion; in an Error row, shortDate or calendarType is empty where the suggestion leaves that
// setting alone.
struct Row {
  UserLocale locale;
  DialogKind outcome;
  // A set of bits: kSeparator | kOrder means that both are at fault.
  unsigned reasons;
  std::optional<std::string> shortDate;
  std::optional<std::int32_t> calendarType;
  // Expected for the Hungarian default with its two-character separator, which is still
  // Information. The Korean format with ". " under calendar 5 is an Error and expects false.
  bool separatorFellBack = false;
};

const UserLocale kEnglishUk{"en-GB", 0x0809, 1252, {}, "dd/MM/yyyy", "/", 1, 0, {}, {}};
const UserLocale kFrench{"fr-FR", 0x040C, 1252, {}, "dd/MM/yyyy", "/", 1, 0, {}, {}};
const UserLocale kGerman{"de-DE", 0x0407, 1252, {}, "d.M.yyyy", ".", 1, 0, {}, {}};
// Era names are bytes of the locale's own code page. With 0x81 to 0xFE as lead bytes, the four
// bytes here are two characters.
const UserLocale kChineseChina{"zh-CN", 0x0804, 936, {{0x81, 0xFE}},       "yyyy/M/d",
                               "/",     1,      4,   {"\xC3\xF1\xB9\xFA"}, {"1912"}};  // 民国
const UserLocale kJapanese{"ja-JP", 0x0411, 932, {{0x81, 0x9F}, {0xE0, 0xFC}}, "yyyy/M/d",
                           "/",     1,      3,   {"\x97\xDF\x98\x61"},         {"2019"}};  // 令和
const UserLocale kHungarian{"hu-HU", 0x040E, 1250, {}, "yyyy. MM. dd.", ". ", 1, 0, {}, {}};
// A right-to-left mark (0xFE in code page 1256) before each slash.
const UserLocale kArabic{"ar-SA", 0x0401, 1256, {}, "d\xFE/M\xFE/yyyy", "\xFE/", 23, 1, {}, {}};

// A suggestion puts the fields in the order year, month, day with slashes and keeps their widths:
// d.M.yyyy becomes yyyy/M/d, and dd-MM-yy becomes yy/MM/dd. Where the calendar is the only reason,
// just calendar type 1 is suggested and the pattern stays.
const Row kRows[] = {
    // The real locales' defaults.
    {kEnglishUs, DialogKind::Error, kOrder, "yyyy/M/d", std::nullopt},
    {kEnglishUk, DialogKind::Error, kOrder, "yyyy/MM/dd", std::nullopt},
    {kFrench, DialogKind::Error, kOrder, "yyyy/MM/dd", std::nullopt},
    {kGerman, DialogKind::Error, kSeparator | kOrder, "yyyy/M/d", std::nullopt},
    {kChineseTaiwan, DialogKind::Information, 0, std::nullopt, std::nullopt},
    {kChineseChina, DialogKind::Information, 0, std::nullopt, std::nullopt},
    {kJapanese, DialogKind::Information, 0, std::nullopt, std::nullopt},
    {kKorean, DialogKind::Information, 0, std::nullopt, std::nullopt, true},
    {kHungarian, DialogKind::Information, 0, std::nullopt, std::nullopt, true},
    {kArabic, DialogKind::Error, kOrder, "yyyy/M/d", std::nullopt},
    // Custom formats: the widths stay the user's.
    {WithFormat(kEnglishUs, "yyyy-MM-dd", "-", 1), DialogKind::Error, kSeparator, "yyyy/MM/dd",
     std::nullopt},
    {WithFormat(kEnglishUs, "dd-MM-yy", "-", 1), DialogKind::Error, kSeparator | kOrder, "yy/MM/dd",
     std::nullopt},
    {WithFormat(kEnglishUs, "MM/dd/yy", "/", 1), DialogKind::Error, kOrder, "yy/MM/dd",
     std::nullopt},
    {WithFormat(kEnglishUs, "ddd yyyy/M/d", "/", 1), DialogKind::Error, kOrder, "yyyy/M/d",
     std::nullopt},
    {WithFormat(kEnglishUs, "yyyy/MM/dd", "", 1), DialogKind::Error, kSeparator, "yyyy/MM/dd",
     std::nullopt},
    {WithFormat(kEnglishUs, "'day' d, 'month' M, yyyy", "/", 1), DialogKind::Error, kOrder,
     "yyyy/M/d", std::nullopt},
    // A double-byte character whose second byte is "d" gives no width.
    {WithFormat(kChineseTaiwan, "\xA4\x64 MM/dd/yyyy", "/", 1), DialogKind::Error, kOrder,
     "yyyy/MM/dd", std::nullopt},
    {WithFormat(kKorean, "yyyy-MM-dd", "-", 1), DialogKind::Error, kSeparator, "yyyy/MM/dd",
     std::nullopt},
    // Era calendars.
    {WithFormat(kKorean, "yyyy. M. d.", ". ", 5), DialogKind::Error, kCalendar, std::nullopt, 1},
    {WithFormat(kKorean, "M/d/yyyy", "/", 5), DialogKind::Error, kOrder | kCalendar, "yyyy/M/d", 1},
    {WithFormat(kJapanese, "gg y/M/d", "/", 3), DialogKind::Information, 0, std::nullopt,
     std::nullopt},
    {WithFormat(kJapanese, "yyyy/MM/dd", "/", 3), DialogKind::Information, 0, std::nullopt,
     std::nullopt},
    {WithFormat(kJapanese, "M/d/yyyy", "/", 3), DialogKind::Error, kOrder, "yyyy/M/d",
     std::nullopt},
    {[] {
       UserLocale locale = WithFormat(kChineseTaiwan, "yyyy/M/d", "/", 4);
       // An offset is the era's first year, so the text's 2017 becomes 2017 + 7984 - 1 = 10000,
       // the first year of five digits.
       locale.eraOffsets = {"7984"};  // the era year passes 9999
       return locale;
     }(),
     DialogKind::Error, kCalendar, std::nullopt, 1},
};

// The records field by field, to see that a diagnosis leaves the locale as
// it was: a load after it gives the same records.
std::string Describe(const TRegionalRecords& records) {
  // The test sees a change only in the fields written out here, so a further field that a
  // diagnosis might disturb has to be added.
  const TRegionalSettings& settings = records.RegionalSettings;
  std::string text = settings.DatePattern + '|' + settings.DateSep + '|' +
                     std::to_string(records.SystemLocale.LocaleId) + '|' +
                     records.LeadByteSet.to_string();
  for (const TEraEntry& era : settings.EraTable)
    text += '|' + era.Name + ':' + std::to_string(era.YearOffset);
  return text;
}

// Works in two steps: it diagnoses the row's locale, then loads a locale changed as suggested and
// expects the check to answer Information. The second step shows that the suggestion works, not
// merely that it matches the table.
TEST(Diagnosis, GivesTheReasonAndASuggestionThatLoadsAsInformation) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.locale.name) + " \"" + row.locale.shortDate + "\" calendar " +
                 std::to_string(row.locale.calendarType));
    // Declared outside the block because it is needed after the first FakeLocale is gone; the
    // second load then starts from a fresh one and can inherit nothing from the diagnosis.
    std::optional<Suggestion> suggestion;
    {
      FakeLocale fake;
      const TRegionalRecords loaded = LoadUserLocale(fake, row.locale);
      const Diagnosis diagnosis = Diagnose(fake, loaded, false);
      // Loaded again only after Diagnose has run, so a setting it tried out and did not put back
      // would show as a difference.
      EXPECT_EQ(Describe(RecordsLoadedFrom(fake)), Describe(loaded));
      EXPECT_EQ(diagnosis.outcome.kind, row.outcome);
      EXPECT_EQ(diagnosis.reasons, row.reasons);
      EXPECT_EQ(diagnosis.separatorFellBack, row.separatorFellBack);
      EXPECT_EQ(diagnosis.format.localeName, row.locale.name);
      EXPECT_EQ(diagnosis.format.shortDate, row.locale.shortDate);
      EXPECT_EQ(diagnosis.format.calendarType, row.locale.calendarType);
      suggestion = diagnosis.suggestion;
    }
    // Nothing to suggest means nothing to load, so these rows end here.
    if (row.outcome == DialogKind::Information) {
      EXPECT_FALSE(suggestion.has_value());
      continue;
    }
    ASSERT_TRUE(suggestion.has_value());
    EXPECT_EQ(suggestion->shortDate, row.shortDate);
    EXPECT_EQ(suggestion->calendarType, row.calendarType);
    EXPECT_TRUE(suggestion->verified);
    EXPECT_FALSE(suggestion->fallBack);

    // A locale that holds the suggestion, as the system keeps it once set.
    UserLocale fixed = row.locale;
    // The comma keeps both assignments under the if. A new short date brings its own separator:
    // the German row goes from "." to "/", and with the old one the locale would not be what the
    // system holds after the change.
    if (suggestion->shortDate) fixed.shortDate = *suggestion->shortDate, fixed.dateSep = "/";
    // Separate from the short date, since a row may suggest either or both: the Korean M/d/yyyy
    // under calendar 5 changes the two together.
    if (suggestion->calendarType) fixed.calendarType = *suggestion->calendarType;
    FakeLocale fake;
    EXPECT_EQ(CheckDateFormat(fake, LoadUserLocale(fake, fixed)).kind, DialogKind::Information);
  }
}

// Strict, only the day the text names passes: under an era calendar the
// check answers Information for a year of the era.
TEST(Diagnosis, StrictlyTheTextMustReadAsItsOwnDay) {
  // The day the text names. Read as an era year it moves: under the Japanese era that starts in
  // 2019 it becomes 2017 + 2019 - 1 = 4035, a valid date that passes the plain check but not the
  // strict one.
  const CivilDate kOwnDay{2017, 1, 1};
  const struct {
    UserLocale locale;
    // Empty where the text does not read as a date at all, as with a month-first order.
    std::optional<CivilDate> readsAs;
    // The first is for the plain diagnosis, the second for the strict one. The suggestion fields
    // below belong to the strict one alone; of the plain suggestion only its presence is tested.
    unsigned reasons, strictReasons;
    std::optional<std::string> strictShortDate;
    std::optional<std::int32_t> strictCalendar;
  } kCases[] = {
      {kChineseTaiwan, kOwnDay, 0, 0, std::nullopt, std::nullopt},
      {WithFormat(kChineseTaiwan, "yyyy/M/d", "/", 4), CivilDate{3928, 1, 1}, 0, kCalendar,
       std::nullopt, 1},
      {WithFormat(kJapanese, "yyyy/M/d", "/", 3), CivilDate{4035, 1, 1}, 0, kCalendar, std::nullopt,
       1},
      {WithFormat(kJapanese, "gg y/M/d", "/", 3), kOwnDay, 0, 0, std::nullopt, std::nullopt},
      // The user's own era pattern, under the Gregorian calendar.
      {WithFormat(kChineseTaiwan, "eeee/MM/dd", "/", 1), CivilDate{3928, 1, 1}, 0, kOrder,
       "yyyy/MM/dd", std::nullopt},
      // An Error: strictly, the order alone is not enough.
      {WithFormat(kChineseTaiwan, "M/d/yyyy", "/", 4), std::nullopt, kOrder, kOrder | kCalendar,
       "yyyy/M/d", 1},
      {kEnglishUs, std::nullopt, kOrder, kOrder, "yyyy/M/d", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.locale.name) + " \"" + c.locale.shortDate + "\" calendar " +
                 std::to_string(c.locale.calendarType));
    FakeLocale fake;
    const TRegionalRecords loaded = LoadUserLocale(fake, c.locale);
    const Diagnosis diagnosis = Diagnose(fake, loaded, false);
    EXPECT_EQ(diagnosis.readsAs, c.readsAs);
    EXPECT_EQ(diagnosis.reasons, c.reasons);
    // Passing, having no reasons and having no suggestion go together, so one column settles all
    // three.
    EXPECT_EQ(Passes(diagnosis), c.reasons == 0);
    EXPECT_EQ(diagnosis.suggestion.has_value(), c.reasons != 0);

    // Uses the same fake and records as the plain diagnosis, which must therefore have left them
    // as they were. Strictness may add reasons and a suggestion, but the outcome and the day read
    // stay the same.
    const Diagnosis strict = Diagnose(fake, loaded, true);
    EXPECT_EQ(strict.outcome.kind, diagnosis.outcome.kind);
    EXPECT_EQ(strict.readsAs, c.readsAs);
    EXPECT_EQ(strict.reasons, c.strictReasons);
    EXPECT_EQ(Passes(strict), c.strictReasons == 0);
    // An ASSERT, so that the lines below never dereference an empty suggestion; the continue then
    // skips the rows where none is expected.
    ASSERT_EQ(strict.suggestion.has_value(), c.strictReasons != 0);
    if (!strict.suggestion) continue;
    EXPECT_EQ(strict.suggestion->shortDate, c.strictShortDate);
    EXPECT_EQ(strict.suggestion->calendarType, c.strictCalendar);
    EXPECT_TRUE(strict.suggestion->verified);
  }
}

}  // namespace
}  // namespace dfcheck
