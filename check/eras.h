// Years counted in an era of the locale's era calendar.
#pragma once

#include <cstdint>
#include <string_view>

// The YearOffset of the first era in whose Name name is found; 0 for none.
std::int32_t EraOffsetForName(std::string_view name);
// The calendar year of year counted in the era with offset (offset > 0).
// Computed wide: a result outside 1 to 9999 never wraps into a valid year.
std::int32_t YearFromEra(std::int32_t year, std::int32_t offset);
