// Years counted in an era of the locale's era calendar.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/platform.h"
#include "settings/regional_settings.h"

// The YearOffset of the records' first era in whose Name name is found; 0 for none.
std::int32_t EraOffsetForName(const TRegionalRecords& records, std::string_view name);
// The calendar year of year counted in the era with offset (offset > 0),
// by the rule of the records' language, which may ask system for the current
// year. Computed wide: a result outside 1 to 9999 never wraps into a valid
// year.
std::int32_t YearFromEra(platform::Platform& system, const TRegionalRecords& records,
                         std::int32_t year, std::int32_t offset);
