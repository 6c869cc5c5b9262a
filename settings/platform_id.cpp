#include "platform/platform.h"
#include "settings/settings_load.h"

std::uint32_t Win32Platform = 0;

void DeterminePlatformId() { Win32Platform = platform::Current().PlatformId(); }
