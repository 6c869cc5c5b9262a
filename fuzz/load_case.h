// A locale written down for the load fuzz target: what each of the load's
// national-language calls answers. Same line format as the reading cases
// (tests/crosscheck/case_lines.h); whatever a case leaves out is unanswered.
//
//   platform 2              GetVersionExA's platform id (2: the NT family)
//   threadlocale 0404       GetThreadLocale, hex
//   userlocale 0411         the thread's locale after SetThreadLocale(LOCALE_USER_DEFAULT)
//   reload 1                run RecordsReloadedFrom instead of RecordsLoadedFrom
//   acp 950                 GetACP
//   item 1F yyyy/M/d        GetLocaleInfoA of item 0x1F; the text ends at a NUL
//   codepage 950 81-FE      GetCPInfo: up to six (first-last) pairs, hex
//   calendar 4 4 name       one more value of EnumCalendarInfoA(calendar, type)
//   stringtype FE 2         GetStringTypeExA's type of byte 0xFE
//   stringtypes fail        GetStringTypeExA fails
//   metric 42 1             GetSystemMetrics
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "tests/support/fake_locale.h"

struct LoadCase {
  bool reload = false;
  std::map<std::uint32_t, std::string> items;  // as answered, for the checks
};

// Fills locale with the case's answers.
LoadCase ParseLoadCase(std::string_view lines, FakeLocale& locale);

// A fuzz input as a case in locale.
LoadCase ParseLoadInput(const std::uint8_t* data, std::size_t size, FakeLocale& locale);
