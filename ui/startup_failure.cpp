/*
 * Turns the exception being handled into a message box and an exit code. The texts are converted
 * from code page 950 to wide characters for the box, and a failure while reporting is swallowed
 * because the function is noexcept.
 */
#include "ui/startup_failure.h"

#include <windows.h>

#include <cstdint>
#include <string>

#include "platform/text_convert.h"
#include "ui/model/caught_exception.h"
#include "ui/model/error_texts.h"

namespace {

std::wstring ModuleFileName() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  const std::wstring full(path, length);
  // Without a separator, npos + 1 wraps to 0 and the whole string is kept.
  return full.substr(full.find_last_of(L"\\/") + 1);
}

}  // namespace

int ReportStartupFailure() noexcept {
  try {
    const TCaughtException caught = CaughtException();
    if (!caught.known) return 1;
    const std::wstring text = StartupErrorText(WideFromCp950(caught.className), ModuleFileName(),
                                               reinterpret_cast<std::uintptr_t>(caught.raisedAt),
                                               WideFromCp950(caught.message));
    MessageBoxW(nullptr, text.c_str(), L"Application Error", MB_OK | MB_ICONERROR | MB_TASKMODAL);
  } catch (...) {
    // Nothing is left to report with; the exit code still tells.
  }
  return 1;
}
