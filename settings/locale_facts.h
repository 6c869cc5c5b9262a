// The locale facts of the thread's locale: SystemLocale and LeadByteSet,
// which the rest of the load and the reader consult.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// The platform id of the running system (2: the NT family), set once at
// start-up by DeterminePlatformId before the first load; 0 until then.
extern std::uint32_t Win32Platform;
void DeterminePlatformId();

// Fills SystemLocale and LeadByteSet from the thread's locale, by the NT
// family's rules when Win32Platform is platform::kPlatformWin32Nt, else by
// the system metrics.
void LoadLocaleFacts();

// Whether a primary language is taken to use a single-byte, left-to-right
// script without asking the system. Only numbers 0 to 31 can be.
bool IsWesternLanguage(std::int32_t primaryLanguage);

// Adds the lead bytes of SystemLocale.LocaleId's ANSI code page to LeadByteSet.
void LoadLeadBytes();

// The locale's ANSI code page; the system's when the locale does not say.
std::uint32_t LocaleCodePage(platform::LocaleId locale);
