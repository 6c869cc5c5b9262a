// The short date pattern that the fix proposes: the user's fields reordered
// year, month, day and joined by "/".
#pragma once

#include <string>

#include "settings/regional_settings.h"

namespace dfcheck {

// Keeps the user's widths: M or MM, d or dd, yy or yyyy, the letters taken in
// either case as the reader takes them. A field the pattern lacks gets the
// full width; text in quotes, double-byte characters (by leadBytes) and
// day or month names (ddd, MMM) give no width.
//   YearFirstPattern({}, "M/d/yyyy") == "yyyy/M/d"
//   YearFirstPattern({}, "dd.MM.yy") == "yy/MM/dd"
std::string YearFirstPattern(const TLeadByteSet& leadBytes, const std::string& pattern);

}  // namespace dfcheck
