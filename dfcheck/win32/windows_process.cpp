#include "dfcheck/win32/windows_process.h"

#include <windows.h>

#include <vector>

#include "dfcheck/win32/owned_handle.h"
#include "dfcheck/win32/system_error.h"
#include "platform/text_convert.h"

namespace dfcheck {
namespace {

// The report of a check is a few kilobytes; the pipe holds all of it, so
// that the child never waits on a reader.
constexpr DWORD kPipeBytes = 1 << 20;

std::wstring OwnPath() {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) return std::wstring(path.data(), length);
    path.resize(path.size() * 2);
  }
}

}  // namespace

// The arguments are dfcheck's own options, none of them with a space or a
// quote; the program's path is quoted, which a path cannot contain.
bool WindowsNewProcess::RunDfcheck(const std::vector<std::string>& args, ProcessOutput& output,
                                   Failure& failure) {
  const std::wstring program = OwnPath();
  if (program.empty()) {
    failure = SystemErrorText(GetLastError());
    return false;
  }
  std::wstring commandLine = L"\"" + program + L"\"";
  for (const std::string& arg : args) commandLine += L" " + WideFromUtf8(arg);

  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  OwnedHandle read, write;
  if (!CreatePipe(read.Out(), write.Out(), &inherited, kPipeBytes) ||
      !SetHandleInformation(read.Get(), HANDLE_FLAG_INHERIT, 0)) {
    failure = SystemErrorText(GetLastError());
    return false;
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = write.Get();
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                      nullptr, nullptr, &startup, &process)) {
    failure = SystemErrorText(GetLastError());
    return false;
  }
  const OwnedHandle processHandle(process.hProcess);
  OwnedHandle(process.hThread).Reset();
  write.Reset();  // the child holds the only writing end

  if (WaitForSingleObject(process.hProcess, kNewProcessBoundMs) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
    failure = SystemError{SystemError::Kind::TimedOut, {}, kNewProcessBoundMs / 1000};
    return false;
  }
  DWORD exitCode = 0;
  GetExitCodeProcess(process.hProcess, &exitCode);
  std::string bytes;
  for (DWORD available = 0;
       PeekNamedPipe(read.Get(), nullptr, 0, nullptr, &available, nullptr) && available != 0;) {
    std::string chunk(available, '\0');
    DWORD got = 0;
    if (!ReadFile(read.Get(), chunk.data(), available, &got, nullptr) || got == 0) break;
    bytes.append(chunk, 0, got);
  }
  std::string out;
  for (const char c : bytes)
    if (c != '\r') out += c;  // the console's line ends
  output = {static_cast<int>(exitCode), out};
  return true;
}

}  // namespace dfcheck
