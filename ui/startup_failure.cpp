#include "ui/startup_failure.h"

#include <windows.h>

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "base/exception.h"
#include "ui/error_texts.h"
#include "ui/text_convert.h"
#include "ui/ui_exceptions.h"

namespace {

std::wstring ClassNameOf(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return WideFromCp950(status == 0 && name ? name.get() : type.name());
}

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
      text = StartupErrorText(ClassNameOf(typeid(e)), ModuleFileName(),
                              reinterpret_cast<std::uintptr_t>(e.RaisedAt()),
                              WideFromCp950(e.Message()));
    } catch (const std::exception& e) {
      text = StartupErrorText(ClassNameOf(typeid(e)), ModuleFileName(), 0,
                              WideFromCp950(e.what()));
    }
    MessageBoxW(nullptr, text.c_str(), L"Application Error",
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
  } catch (...) {
    // Nothing is left to report with; the exit code still tells.
  }
  return 1;
}
