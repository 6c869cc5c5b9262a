// dfcheck.exe under Wine: start to exit beside a minimal console program;
// --fix and --undo, each with its check in a new process, beside a minimal
// program that makes the same writes and the same broadcast; and --fix while
// a window that never answers is present. Prints "key value" lines.
//
// console_bench startup PAIRS DFCHECK.exe MINIMAL.exe
// console_bench roundtrip PAIRS DFCHECK.exe MINIMAL_FIX.exe
// console_bench fix RUNS DFCHECK.exe
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/stopwatch.h"
#include "dfcheck/win32/windows_broadcast.h"
#include "tests/support/hung_window.h"

namespace {

// Milliseconds from just before the process is created until it has ended,
// its output thrown away; negative when it could not be started.
double TimeToExit(const std::wstring& exe, const std::wstring& arguments, DWORD& exitCode) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  const HANDLE nul =
      CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nul;
  startup.hStdOutput = nul;
  startup.hStdError = nul;
  std::wstring commandLine = L"\"" + exe + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
  PROCESS_INFORMATION process{};
  const Stopwatch clock;
  if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process)) {
    CloseHandle(nul);
    return -1;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  const double ms = clock.Milliseconds();
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  CloseHandle(nul);
  return ms;
}

int Startup(int pairs, const std::wstring& dfcheck, const std::wstring& minimal) {
  std::vector<double> dfcheckMs, minimalMs, ratios;
  DWORD code = 0;
  for (int i = -2; i < pairs; ++i) {  // two pairs to warm up
    const double ours = TimeToExit(dfcheck, L"", code);
    const double floor = TimeToExit(minimal, L"", code);
    if (ours < 0 || floor < 0) return 1;
    if (i < 0) continue;
    dfcheckMs.push_back(ours);
    minimalMs.push_back(floor);
    ratios.push_back(ours / floor);
  }
  std::printf(
      "dfcheck_pairs %d\ndfcheck_start_ms %.3f\nminimal_console_start_ms %.3f\n"
      "dfcheck_start_ratio %.4f\n",
      pairs, Median(dfcheckMs), Median(minimalMs), Median(ratios));
  return 0;
}

constexpr wchar_t kInternational[] = L"Control Panel\\International";

std::wstring StoredShortDate() {
  wchar_t value[256] = {};
  DWORD size = sizeof value - sizeof(wchar_t);
  RegGetValueW(HKEY_CURRENT_USER, kInternational, L"sShortDate", RRF_RT_REG_SZ, nullptr, value,
               &size);
  return value;
}

// The user's short date as the registry holds it, for a new process to see.
void StoreShortDate(const std::wstring& pattern) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kInternational, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
    return;
  RegSetValueExW(key, L"sShortDate", 0, REG_SZ, reinterpret_cast<const BYTE*>(pattern.c_str()),
                 static_cast<DWORD>((pattern.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
}

// Each run starts from a month-first format, which --fix changes.
std::vector<double> TimeFixes(int runs, const std::wstring& dfcheck) {
  std::vector<double> samples;
  DWORD code = 0;
  for (int i = 0; i < runs; ++i) {
    StoreShortDate(L"M/d/yyyy");
    const double ms = TimeToExit(dfcheck, L"--fix", code);
    if (ms >= 0 && code == 0) samples.push_back(ms);
  }
  return samples;
}

int Fix(int runs, const std::wstring& dfcheck) {
  DWORD code = 0;
  const std::wstring original = StoredShortDate();
  const std::vector<double> plain = TimeFixes(runs, dfcheck);
  if (!StartHungWindow()) return 1;
  const std::vector<double> withHung = TimeFixes(runs, dfcheck);
  TimeToExit(dfcheck, L"--undo", code);  // removes the saved copy
  StoreShortDate(original);
  // The slowest run matters too: Wine, like Windows, takes a window for hung
  // only after 5 s without taking messages; until then each broadcast waits
  // out its time-out for it.
  const double slowest = withHung.empty() ? 0 : *std::max_element(withHung.begin(), withHung.end());
  std::printf(
      "fix_runs %zu\nfix_ms %.3f\nfix_hung_runs %zu\nfix_hung_ms %.3f\n"
      "fix_hung_max_ms %.3f\nfix_bound_ms %u\n",
      plain.size(), Median(plain), withHung.size(), Median(withHung), slowest,
      dfcheck::kAnnounceBoundMs);
  std::fflush(stdout);
  std::_Exit(0);  // the hung thread never ends
}

// Each pair: dfcheck --fix from a month-first format, then the floor with
// as many writes; dfcheck --undo, then the floor again.
int RoundTrip(int pairs, const std::wstring& dfcheck, const std::wstring& floor) {
  std::vector<double> fixMs, fixFloorMs, fixRatios, undoMs, undoFloorMs, undoRatios;
  const std::wstring original = StoredShortDate();
  DWORD code = 0;
  for (int i = -1; i < pairs; ++i) {  // one pair to warm up
    StoreShortDate(L"M/d/yyyy");
    const double fix = TimeToExit(dfcheck, L"--fix", code);
    const double fixFloor = TimeToExit(floor, L"17 6 yyyy/M/d", code);
    const double undo = TimeToExit(dfcheck, L"--undo", code);
    const double undoFloor = TimeToExit(floor, L"14 23 M/d/yyyy", code);
    if (fix < 0 || fixFloor < 0 || undo < 0 || undoFloor < 0) return 1;
    if (i < 0) continue;
    fixMs.push_back(fix), fixFloorMs.push_back(fixFloor), fixRatios.push_back(fix / fixFloor);
    undoMs.push_back(undo), undoFloorMs.push_back(undoFloor);
    undoRatios.push_back(undo / undoFloor);
  }
  StoreShortDate(original);
  std::printf(
      "roundtrip_pairs %d\ndfcheck_fix_ms %.3f\nminimal_fix_ms %.3f\ndfcheck_fix_ratio %.4f\n"
      "dfcheck_undo_ms %.3f\nminimal_undo_ms %.3f\ndfcheck_undo_ratio %.4f\n",
      pairs, Median(fixMs), Median(fixFloorMs), Median(fixRatios), Median(undoMs),
      Median(undoFloorMs), Median(undoRatios));
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring mode = argc > 1 ? argv[1] : L"";
  if (mode == L"startup" && argc == 5) return Startup(_wtoi(argv[2]), argv[3], argv[4]);
  if (mode == L"roundtrip" && argc == 5) return RoundTrip(_wtoi(argv[2]), argv[3], argv[4]);
  if (mode == L"fix" && argc == 4) return Fix(_wtoi(argv[2]), argv[3]);
  std::fprintf(stderr,
               "usage: console_bench startup PAIRS DFCHECK MINIMAL | roundtrip PAIRS DFCHECK "
               "MINIMAL_FIX | fix RUNS DFCHECK\n");
  return 2;
}
