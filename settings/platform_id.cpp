/*
 * Keeps the platform id in a global, which is 0 until DeterminePlatformId asks the current
 * platform.
 */
#include "platform/platform.h"
#include "settings/locale_facts.h"

std::uint32_t Win32Platform = 0;

void DeterminePlatformId() { Win32Platform = platform::Current().PlatformId(); }
