// Filling the regional settings from the Windows locale of the window thread.
// Never fails and throws nothing: whatever the locale does not answer takes a
// fixed fall-back.
#pragma once

#include <cstdint>

// The platform id of the running system (2: the NT family), set once at
// start-up by DeterminePlatformId before the first load; 0 until then.
extern std::uint32_t Win32Platform;
void DeterminePlatformId();

// Fills RegionalSettings, SystemLocale and LeadByteSet from the thread's locale.
void LoadRegionalSettings();
// Resets the thread's locale to the user's default, then loads.
void ReloadRegionalSettings();
