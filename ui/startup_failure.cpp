#include "ui/startup_failure.h"

#include <windows.h>

#include <cstdint>
#include <string>

#include "base/exception.h"
#include "platform/text_convert.h"
#include "ui/model/error_texts.h"
#include "ui/win32/ui_exceptions.h"

namespace {

std::wstring ModuleFileName() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  const std::wstring full(path, length);
  return full.substr(full.find_last_of(L"\\/") + 1);
}

}  // namespace

int ReportStartupFailure() noexcept {
  try {
    std::wstring text;
    try {
      throw;
    } catch (const EResNotFound& e) {
      text = StartupErrorText(WideFromCp950(e.ClassName()), ModuleFileName(),
                              reinterpret_cast<std::uintptr_t>(e.RaisedAt()),
                              WideFromCp950(e.Message()));
    } catch (const Exception& e) {
      text = StartupErrorText(WideFromCp950(e.ClassName()), ModuleFileName(), 0,
                              WideFromCp950(e.Message()));
    } catch (const std::exception& e) {
      text = StartupErrorText(L"Exception", ModuleFileName(), 0, WideFromCp950(e.what()));
    }
    MessageBoxW(nullptr, text.c_str(), L"Application Error",
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
  } catch (...) {
    // Nothing is left to report with; the exit code still tells.
  }
  return 1;
}
