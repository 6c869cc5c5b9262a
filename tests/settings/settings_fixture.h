// Settings-load tests load records from a fake locale that each test fills,
// on the NT family, starting from the records as a process starts with them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "settings/calendars.h"
#include "settings/locale_facts.h"
#include "settings/locale_items.h"
#include "settings/regional_settings.h"
#include "settings/settings_load.h"
#include "tests/support/fake_locale.h"

// Texts of code page 950: "上午", "下午", "民國".
inline const std::string kTaiwanAm = "\xA4\x57\xA4\xC8";
inline const std::string kTaiwanPm = "\xA4\x55\xA4\xC8";
inline const std::string kMinguo = "\xA5\xC1\xB0\xEA";

inline void AnswerTimeAndSeparators(FakeLocale& locale, const std::string& am,
                                    const std::string& pm, const std::string& clock,
                                    const std::string& markPosition) {
  locale.Answer(locale_item::kDecimalSep, ".");
  locale.Answer(locale_item::kDateSep, "/");
  locale.Answer(locale_item::kTimeSep, ":");
  locale.Answer(locale_item::kAmText, am);
  locale.Answer(locale_item::kPmText, pm);
  locale.Answer(locale_item::kHourLeadingZero, "0");
  locale.Answer(locale_item::kClock, clock);
  locale.Answer(locale_item::kMarkPosition, markPosition);
}

// en-US as Windows gives it: no era calendar, a single-byte code page.
inline void FillEnglish(FakeLocale& locale) {
  locale.threadLocale = locale.userDefaultLocale = 0x0409;
  AnswerTimeAndSeparators(locale, "AM", "PM", "0", "0");
  locale.Answer(locale_item::kShortDate, "M/d/yyyy");
  locale.Answer(locale_item::kCalendarType, "1");
  locale.Answer(locale_item::kOptionalCalendar, "0");
  locale.Answer(locale_item::kAnsiCodePage, "1252");
  locale.SetCodePage(1252, {});
}

// zh-TW as Windows gives it: code page 950, the optional Taiwan calendar
// with its one era, the mark before the time.
inline void FillTaiwan(FakeLocale& locale) {
  locale.threadLocale = locale.userDefaultLocale = 0x0404;
  AnswerTimeAndSeparators(locale, kTaiwanAm, kTaiwanPm, "0", "1");
  locale.Answer(locale_item::kShortDate, "yyyy/M/d");
  locale.Answer(locale_item::kCalendarType, "1");
  locale.Answer(locale_item::kOptionalCalendar, "4");
  locale.Answer(locale_item::kAnsiCodePage, "950");
  locale.SetCodePage(950, {{0x81, 0xFE}});
  locale.SetCalendar(kCalendarTaiwan, kCalEraString, {kMinguo});
  locale.SetCalendar(kCalendarTaiwan, kCalYearOffsetRange, {"1912"});
}

class SettingsTest : public ::testing::Test {
 protected:
  // The names and offsets of an era table, entry by entry.
  static std::vector<TEraEntry> Eras(const TEraTable& table) {
    return {table.begin(), table.end()};
  }

  FakeLocale locale_;
};

inline void PrintTo(const TEraEntry& entry, std::ostream* out) {
  *out << "{\"" << entry.Name << "\", " << entry.YearOffset << "}";
}
