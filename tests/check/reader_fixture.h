// Settings for reader tests: a year-first pattern, "/" ":" "." as
// separators, Chinese marks for before and after noon, no eras, no
// double-byte rules, and a platform whose current year is fixed at 2024.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "check/date_reader.h"
#include "settings/regional_settings.h"
#include "tests/support/fixed_year.h"

// "上午" and "下午" in code page 950.
inline const std::string kAmText = "\xA4\x57\xA4\xC8";
inline const std::string kPmText = "\xA4\x55\xA4\xC8";

class ReaderTest : public ::testing::Test {
 protected:
  ReaderTest() {
    TRegionalSettings& settings = records_.RegionalSettings;
    settings.DatePattern = "yyyy/MM/dd";
    settings.DateSep = '/';
    settings.TimeSep = ':';
    settings.DecimalSep = '.';
    settings.AmText = kAmText;
    settings.PmText = kPmText;
    settings.TimePattern = "h:mm";
  }

  // Code page 950 as the reader sees it: double-byte rules on, lead bytes 0x81 to 0xFE.
  void UseCodePage950() {
    records_.SystemLocale.DbcsEnabled = true;
    for (int b = 0x81; b <= 0xFE; ++b) records_.LeadByteSet.set(static_cast<std::size_t>(b));
  }

  TRegionalRecords records_;
  FixedYear system_{2024};
};
