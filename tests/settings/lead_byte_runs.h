// A lead-byte set as (first, last) runs of bytes, for readable failures.
#pragma once

#include <utility>
#include <vector>

#include "settings/regional_settings.h"

inline std::vector<std::pair<int, int>> LeadByteRuns(const TLeadByteSet& set) {
  std::vector<std::pair<int, int>> runs;
  for (int b = 0; b < 256; ++b) {
    if (!set.test(static_cast<std::size_t>(b))) continue;
    if (!runs.empty() && runs.back().second == b - 1)
      runs.back().second = b;
    else
      runs.emplace_back(b, b);
  }
  return runs;
}
