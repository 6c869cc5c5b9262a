// Filling the regional settings from the Windows locale of the window thread.
// Never fails and throws nothing: whatever the locale does not answer takes a
// fixed fall-back.
#pragma once

// Fills RegionalSettings, SystemLocale and LeadByteSet from the thread's locale.
void LoadRegionalSettings();
// Resets the thread's locale to the user's default, then loads.
void ReloadRegionalSettings();
