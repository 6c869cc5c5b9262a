// Filling the regional settings from the Windows locale of the window thread.
// Never fails and throws nothing: whatever the locale does not answer takes a
// fixed fall-back.
#pragma once

#include <string_view>

#include "platform/platform.h"
#include "settings/regional_settings.h"

// What the load takes when the locale gives no short date pattern, or no
// date separator of one byte.
inline constexpr std::string_view kFallbackShortDate = "m/d/yy";
inline constexpr char kFallbackDateSep = '/';

// Records as values, for a caller that keeps its own, as dfcheck does:

// The records loaded from the thread's locale over earlier ones: every
// field anew, the platform id included, except TwoDigitYearWindow, which no
// load changes, and EraTable, which keeps the earlier eras unless the locale
// has an era calendar to read.
//   const TRegionalRecords records = RecordsLoadedFrom(platform::System());
TRegionalRecords RecordsLoadedFrom(platform::Platform& system, TRegionalRecords earlier = {});
// Resets the thread's locale to the user's default, then loads over earlier,
// keeping the platform id that earlier holds (asked only when it holds none).
TRegionalRecords RecordsReloadedFrom(platform::Platform& system, TRegionalRecords earlier);

// The window program's records: made only by its first load, so that
// nothing can read them before it, and reloaded in place.
class TLoadedRecords {
 public:
  const TRegionalRecords& Records() const { return records_; }

 private:
  TLoadedRecords() = default;
  friend TLoadedRecords LoadRegionalSettings(platform::Platform& system);
  friend void ReloadRegionalSettings(platform::Platform& system, TLoadedRecords& loaded);
  TRegionalRecords records_;
};

// The start-up's load, under the thread's locale as the process received it.
TLoadedRecords LoadRegionalSettings(platform::Platform& system);
// The settings-change step's load: RecordsReloadedFrom, in place.
void ReloadRegionalSettings(platform::Platform& system, TLoadedRecords& loaded);
