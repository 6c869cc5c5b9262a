// The locale facts of the thread's locale: SystemLocale and LeadByteSet,
// which the rest of the load and the reader consult.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "settings/regional_settings.h"

// Fills records.SystemLocale and records.LeadByteSet from the thread's
// locale, by the NT family's rules when platformId is
// platform::kPlatformWin32Nt, else by the system metrics.
void LoadLocaleFacts(platform::Platform& system, std::uint32_t platformId,
                     TRegionalRecords& records);

// Whether a primary language is taken to use a single-byte, left-to-right
// script without asking the system. Only numbers 0 to 31 can be.
bool IsWesternLanguage(std::int32_t primaryLanguage);

// The lead bytes of the locale's ANSI code page; none when the system does
// not know the code page.
TLeadByteSet LoadLeadBytes(platform::Platform& system, platform::LocaleId locale);

// The locale's ANSI code page; the system's when the locale does not say.
std::uint32_t LocaleCodePage(platform::Platform& system, platform::LocaleId locale);
