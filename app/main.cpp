// DateFormatCheck: tells whether the regional date settings read
// "2017/01/01" as a date.
#include <windows.h>

#include "app/form1.h"
#include "platform/platform.h"
#include "settings/settings_load.h"
#include "ui/application.h"
#include "ui/screen.h"
#include "ui/startup_failure.h"

namespace {

// "檢測日期格式" in code page 950.
constexpr char kTitle[] = "\xC0\xCB\xB4\xFA\xA4\xE9\xB4\xC1\xAE\xE6\xA6\xA1";

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  try {
    platform::Platform& system = platform::System();
    TLoadedRecords records = LoadRegionalSettings(system);
    TScreen screen;
    TApplication application(screen,
                             [&system, &records] { ReloadRegionalSettings(system, records); });
    application.SetTitle(kTitle);
    application.CreateForm(Form1, system, records);
    application.Run();
  } catch (...) {
    return ReportStartupFailure();
  }
  return 0;
}
