// The program as a user meets it, under Wine: start-up against a minimal
// window program, peak memory, the answer to a press, and the GUI objects
// held across many presses and settings reloads. Prints "key value" lines,
// and "sample key value" for each single measurement.
//
//   shell_bench startup PAIRS PROGRAM.exe MINIMAL.exe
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

// The two programs in turn, each pair in the other order than the one
// before, so that a drift of the machine weighs on both alike.
void CompareStartUp(int pairs, const std::wstring& program, const std::wstring& minimal) {
  StartOnce(minimal);  // warms the prefix: the first start of all pays for it
  StartOnce(program);
  std::vector<double> program_ms, minimal_ms, time_ratios, program_peaks, minimal_peaks,
      peak_ratios;
  for (int pair = 0; pair < pairs; ++pair) {
    StartUp ours, floor;
    if (pair % 2 == 0) {
      floor = StartOnce(minimal);
      ours = StartOnce(program);
    } else {
      ours = StartOnce(program);
      floor = StartOnce(minimal);
    }
    std::printf("sample startup_program %.3f\nsample startup_minimal %.3f\n", ours.ms, floor.ms);
    program_ms.push_back(ours.ms);
    minimal_ms.push_back(floor.ms);
    time_ratios.push_back(ours.ms / floor.ms);
    program_peaks.push_back(static_cast<double>(ours.peak_bytes));
    minimal_peaks.push_back(static_cast<double>(floor.peak_bytes));
    peak_ratios.push_back(static_cast<double>(ours.peak_bytes) /
                          static_cast<double>(floor.peak_bytes));
  }
  std::printf("startup_pairs %d\nstartup_app_ms %.3f\nstartup_minimal_ms %.3f\n"
              "startup_ratio %.4f\npeak_app_bytes %.0f\npeak_minimal_bytes %.0f\n"
              "peak_ratio %.4f\n",
              pairs, Median(program_ms), Median(minimal_ms), Median(time_ratios),
              Median(program_peaks), Median(minimal_peaks), Median(peak_ratios));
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
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                        reinterpret_cast<LPARAM>(L"intl"), SMTO_ABORTIFHUNG, 5000, &answer);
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
    if (mode == L"startup" && argc == 5) {
      CompareStartUp(Number(argv[2]), argv[3], argv[4]);
    } else if (mode == L"presses" && argc == 5) {
      PressAndReload(Number(argv[2]), Number(argv[3]), argv[4]);
    } else {
      std::fprintf(stderr,
                   "usage: shell_bench startup PAIRS PROGRAM.exe MINIMAL.exe\n"
                   "       shell_bench presses PRESSES RELOADS PROGRAM.exe\n");
      return 2;
    }
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "shell_bench: %s\n", failure.what());
    return 1;
  }
  return 0;
}
