// The program as a user meets it, under Wine: start-up against three minimal
// window programs, the bare one, the themed empty one (the program's
// manifest) and the themed one (that with one version 6 button), peak
// memory, the answer to a press, and the GUI objects held across many
// presses and settings reloads. Prints "key value" lines, and
// "sample key value" for each single measurement.
//
//   shell_bench startup ROUNDS PROGRAM.exe MINIMAL.exe THEMED_EMPTY.exe THEMED.exe
//   shell_bench presses PRESSES RELOADS PROGRAM.exe
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/gui_objects.h"
#include "bench/stopwatch.h"
#include "bench/timed_program.h"
#include "tests/e2e/driver/user_input.h"

namespace {

struct StartUp {
  double ms;
  SIZE_T peak_bytes;
};

// One start until usable; the peak is read after the first paints have settled.
StartUp StartOnce(const std::wstring& exe) {
  TimedProgram program(exe);
  const auto usable = program.WaitUntilUsable();
  if (!usable) throw std::runtime_error("the program showed no usable window");
  Sleep(200);
  const SIZE_T peak = program.PeakWorkingSet();
  if (!program.Close()) throw std::runtime_error("the program did not close with exit code 0");
  return {*usable, peak};
}

// The medians of one floor's starts and of the program's against it.
void PrintAgainst(const char* floor, const std::vector<StartUp>& ours,
                  const std::vector<StartUp>& theirs) {
  std::vector<double> ms, ratios, peaks, peak_ratios;
  for (std::size_t i = 0; i < ours.size(); ++i) {
    ms.push_back(theirs[i].ms);
    ratios.push_back(ours[i].ms / theirs[i].ms);
    peaks.push_back(static_cast<double>(theirs[i].peak_bytes));
    peak_ratios.push_back(static_cast<double>(ours[i].peak_bytes) /
                          static_cast<double>(theirs[i].peak_bytes));
  }
  std::printf(
      "startup_%s_ms %.3f\nstartup_%s_ratio %.4f\npeak_%s_bytes %.0f\n"
      "peak_%s_ratio %.4f\n",
      floor, Median(ms), floor, Median(ratios), floor, Median(peaks), floor, Median(peak_ratios));
}

// The four programs in turn, each round in another order than the one
// before, so that a drift of the machine weighs on all alike; the program
// is compared with each floor within the same round.
void CompareStartUp(int rounds, const std::wstring& program, const std::wstring& minimal,
                    const std::wstring& themedEmpty, const std::wstring& themed) {
  // Warms the prefix: the first start of all pays for it.
  for (const std::wstring* exe : {&minimal, &themedEmpty, &themed, &program}) StartOnce(*exe);
  constexpr int kPrograms = 4;
  const std::wstring* const programs[kPrograms] = {&program, &minimal, &themedEmpty, &themed};
  std::vector<StartUp> series[kPrograms];
  for (int round = 0; round < rounds; ++round) {
    // Rotated, and every other round reversed: each program starts first,
    // in the middle and last alike often.
    for (int step = 0; step < kPrograms; ++step) {
      const int rotated = (round / 2 + step) % kPrograms;
      const int which = round % 2 == 0 ? rotated : kPrograms - 1 - rotated;
      series[which].push_back(StartOnce(*programs[which]));
    }
    std::printf(
        "sample startup_program %.3f\nsample startup_minimal %.3f\n"
        "sample startup_themed_empty %.3f\nsample startup_themed %.3f\n",
        series[0].back().ms, series[1].back().ms, series[2].back().ms, series[3].back().ms);
  }
  std::vector<double> program_ms, program_peaks;
  for (const StartUp& start : series[0]) {
    program_ms.push_back(start.ms);
    program_peaks.push_back(static_cast<double>(start.peak_bytes));
  }
  std::printf("startup_rounds %d\nstartup_app_ms %.3f\npeak_app_bytes %.0f\n", rounds,
              Median(program_ms), Median(program_peaks));
  PrintAgainst("minimal", series[0], series[1]);
  PrintAgainst("themed_empty", series[0], series[2]);
  PrintAgainst("themed", series[0], series[3]);
}

std::wstring CaptionOf(HWND window) {
  wchar_t caption[256] = {};
  GetWindowTextW(window, caption, 256);
  return caption;
}

void PrintObjects(const std::string& moment, const GuiObjects& objects) {
  const char* at = moment.c_str();
  std::printf("objects_%s_gdi %ld\nobjects_%s_user %ld\n", at, objects.gdi, at, objects.user);
  if (objects.counted_by_substitute)
    std::printf("objects_substitute 1\nobjects_%s_gdi_kinds %s\n", at, objects.gdi_kinds.c_str());
}

// Clicks the button and waits for the result dialog; the milliseconds from
// the click until the dialog is in the foreground. Then dismisses it with
// Enter and waits until the main window has the focus on the button again.
// Each click comes within the double-click time of the one before, at the
// same point, as a quick user's do.
double PressOnce(const TimedProgram& program, std::wstring& caption) {
  const UsableWindow& main = program.MainWindow();
  const Stopwatch clock;
  e2e::ClickAt(e2e::CentreOf(main.focus));
  const auto dialog = PollUntil([&]() -> std::optional<UsableWindow> {
    const auto shown = ForegroundWindowOf(program.Id());
    if (shown && shown->window != main.window) return shown;
    return {};
  });
  const double elapsed = clock.Milliseconds();
  if (!dialog) throw std::runtime_error("no dialog came up after the click");
  caption = CaptionOf(dialog->window);
  e2e::PressKeys({VK_RETURN});
  const bool back = PollUntil([&] {
    const auto shown = ForegroundWindowOf(program.Id());
    return !IsWindow(dialog->window) && shown && shown->focus == main.focus;
  });
  if (!back) throw std::runtime_error("the dialog did not go, or the focus did not come back");
  return elapsed;
}

void PressAndReload(int presses, int reloads, const std::wstring& exe) {
  TimedProgram program(exe);
  if (!program.WaitUntilUsable()) throw std::runtime_error("the program showed no usable window");
  Sleep(500);
  PrintObjects("start", CountGuiObjects(program.Process(), program.Id()));

  std::vector<double> press_ms;
  std::wstring caption;
  // The objects after 1, 10, 100... presses as well: a leak grows with the
  // count, while what the first dialogs load once for all later ones does not.
  int checkpoint = 1;
  for (int press = 0; press < presses; ++press) {
    press_ms.push_back(PressOnce(program, caption));
    std::printf("sample press %.3f\n", press_ms.back());
    if (press + 1 == checkpoint && checkpoint < presses) {
      PrintObjects("press" + std::to_string(checkpoint),
                   CountGuiObjects(program.Process(), program.Id()));
      checkpoint *= 10;
    }
  }
  std::printf("press_count %d\npress_ms %.3f\npress_dialog %ls\n", presses, Median(press_ms),
              caption.c_str());
  PrintObjects("pressed", CountGuiObjects(program.Process(), program.Id()));

  // What the regional settings panel sends after a change of format.
  std::vector<double> reload_ms;
  for (int reload = 0; reload < reloads; ++reload) {
    const Stopwatch clock;
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                        SMTO_ABORTIFHUNG, 5000, &answer);
    reload_ms.push_back(clock.Milliseconds());
  }
  std::printf("reload_count %d\nreload_broadcast_ms %.3f\n", reloads, Median(reload_ms));
  PrintObjects("reloaded", CountGuiObjects(program.Process(), program.Id()));
  if (!program.Close()) throw std::runtime_error("the program did not close with exit code 0");
}

int Number(const wchar_t* text) { return static_cast<int>(std::wcstol(text, nullptr, 10)); }

}  // namespace

int wmain(int argc, wchar_t** argv) {
  try {
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"startup" && argc == 7) {
      CompareStartUp(Number(argv[2]), argv[3], argv[4], argv[5], argv[6]);
    } else if (mode == L"presses" && argc == 5) {
      PressAndReload(Number(argv[2]), Number(argv[3]), argv[4]);
    } else {
      std::fprintf(stderr,
                   "usage: shell_bench startup ROUNDS PROGRAM.exe MINIMAL.exe THEMED_EMPTY.exe "
                   "THEMED.exe\n"
                   "       shell_bench presses PRESSES RELOADS PROGRAM.exe\n");
      return 2;
    }
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "shell_bench: %s\n", failure.what());
    return 1;
  }
  return 0;
}
