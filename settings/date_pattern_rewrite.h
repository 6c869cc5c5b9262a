// The locale's short date pattern in the letters that the reader knows.
#pragma once

#include <string>

#include "platform/platform.h"
#include "settings/regional_settings.h"

// Under an era calendar type (3, 4 or 5) of the thread's locale, the year
// letters become e and an era name gg becomes ggg:
//   "gg y/M/d" -> "ggg e/M/d", "yyyy/MM/dd" -> "eeee/MM/dd".
// Otherwise, under Chinese, Japanese or Korean, every g goes:
//   "gg yyyy/M/d" -> " yyyy/M/d".
// Any other pattern is kept. Double-byte characters, by records.LeadByteSet,
// are never touched; the language is records.SystemLocale's.
std::string RewriteDatePattern(platform::Platform& system, const TRegionalRecords& records,
                               const std::string& pattern);
