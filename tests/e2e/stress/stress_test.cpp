// The program under a storm of use: hundreds of presses, interleaved with
// changes of the regional format and bursts of settings-change broadcasts,
// some of them while a result dialog is open. Every press must answer for
// the format in force at that moment, no second dialog may ever appear, the
// GDI and USER objects must not grow, and closing must still end the program
// with exit code 0. The run is bounded in count; every wait in it is bounded.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <random>

#include "bench/gui_objects.h"
#include "broadcasts.h"
#include "dialog_watch.h"
#include "inside_program.h"
#include "program_test.h"
#include "user_input.h"
#include "waiting.h"

namespace e2e {
namespace {

struct Format {
  const wchar_t* short_date;
  const Outcome& outcome;
};
// The first is the zh-TW default that the program starts with.
const Format kFormats[] = {
    {L"yyyy/M/d", kCanOperate},      {L"dd/MM/yyyy", kCannotOperate}, {L"yyyy/MM/dd", kCanOperate},
    {L"yyyy-MM-dd", kCannotOperate}, {L"yy/MM/dd", kCanOperate},      {L"M/d/yyyy", kCannotOperate},
    {L"yyyy.MM.dd", kCannotOperate},
};

constexpr int kRounds = 300;
constexpr int kBurst = 20;            // broadcasts in one burst
constexpr int kRapidEvery = 25;       // every 25th round presses three times in a row
constexpr unsigned kSeed = 20170101;  // fixed, so that a failing run replays
constexpr int kCountEvery = 50;       // rounds between two counts of GUI objects

// The ways a user presses Button1 (given the button) and dismisses the dialog
// (given the dialog); false when the program's thread never got the input.
struct Way {
  const char* name;
  bool (*act)(ConfirmedInput& input, HWND target);
};
const Way kPresses[] = {
    {"Enter", [](ConfirmedInput& input, HWND) { return input.PressKeys({VK_RETURN}); }},
    {"Space", [](ConfirmedInput& input, HWND) { return input.PressKeys({VK_SPACE}); }},
    {"a click",
     [](ConfirmedInput& input, HWND button) { return input.ClickOn(button, CentreOf(button)); }},
};
const Way kDismissals[] = {
    {"Enter", [](ConfirmedInput& input, HWND) { return input.PressKeys({VK_RETURN}); }},
    {"Escape", [](ConfirmedInput& input, HWND) { return input.PressKeys({VK_ESCAPE}); }},
    {"Space", [](ConfirmedInput& input, HWND) { return input.PressKeys({VK_SPACE}); }},
    {"a click on OK",
     [](ConfirmedInput& input, HWND dialog) {
       HWND ok = FindChild(dialog, L"OK");
       return input.ClickOn(ok, CentreOf(ok));
     }},
    {"Alt+F4",
     [](ConfirmedInput& input, HWND) {
       return input.PressKeys({VK_MENU, VK_F4});
     }},
};
constexpr int kPressWays = static_cast<int>(std::size(kPresses));
constexpr int kDismissWays = static_cast<int>(std::size(kDismissals));

class ProgramUnderStress : public ProgramTest {
 protected:
  bool OneIn(int n) { return std::uniform_int_distribution<int>(1, n)(random_) == 1; }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  // Changes the format under the program to `next` (by default another one at
  // random), announced by the settings-change broadcast or, one time in four,
  // by the restarted shell's "TaskbarCreated".
  void ChangeFormat(const Format* next = nullptr) {
    while (!next || next == in_force_)
      next = &kFormats[Pick(static_cast<int>(std::size(kFormats)))];
    const std::optional<unsigned long> changed =
        CallInside(*program_, "SetUserShortDate", next->short_date);
    ASSERT_TRUE(changed.has_value()) << "the call into the program was not made";
    ASSERT_NE(*changed, 0u) << "the program's SetLocaleInfoW refused the format";
    if (OneIn(4)) {
      ASSERT_TRUE(PostTaskbarCreated());
      ++announced_by_taskbar_;
    } else {
      ASSERT_TRUE(BroadcastSettingChange()) << "the settings-change broadcast failed";
    }
    in_force_ = next;
    ++changes_;
  }

  // A burst of broadcasts that changes nothing: each one reloads the same settings.
  void Burst() {
    for (int i = 0; i < kBurst; ++i) {
      ASSERT_TRUE(i % 2 == 0 ? BroadcastSettingChange() : PostTaskbarCreated());
    }
    broadcasts_ += kBurst;
  }

  // The visible result dialog of either kind, once it is there; null after the wait.
  HWND WaitForDialog() const {
    HWND dialog = nullptr;
    WaitUntil([&] {
      dialog = program_->FindWindow(kCanOperate.caption);
      if (!dialog) dialog = program_->FindWindow(kCannotOperate.caption);
      return dialog != nullptr;
    });
    return dialog;
  }

  // Presses Button1 in one of the ways a user has.
  void Press(int way) {
    ASSERT_TRUE(WaitForForeground(main_));
    last_press_ = kPresses[way % kPressWays].name;
    ASSERT_TRUE(kPresses[way % kPressWays].act(Confirmed(), Button1()))
        << "the program never got " << last_press_ << ":\n"
        << Messages().Describe(Messages().Last() - 80);
    ++presses_;
  }

  // Three presses of Enter at once: the second lands in the first dialog and
  // closes it, the third presses Button1 again. A Ctrl+C typed after them
  // marks their end: the program takes its input in the order typed, so once
  // the second dialog has copied its text (and sounded), the taps have
  // played out, however long that took.
  void PressRapidly() {
    ASSERT_TRUE(WaitForForeground(main_));
    last_press_ = "three Enters at once";
    const std::optional<unsigned long> sounds = DefaultSounds();
    ASSERT_TRUE(sounds.has_value());
    for (int i = 0; i < 3; ++i) {
      KeyDown(VK_RETURN);
      KeyUp(VK_RETURN);
    }
    ASSERT_TRUE(Confirmed().PressKeys({VK_CONTROL, 'C'})) << "the program never got Ctrl+C";
    presses_ += 2;
    ASSERT_TRUE(WaitUntil([&] { return DefaultSounds() == *sounds + 1; }))
        << "no dialog copied its text after the taps";
  }

  void ExpectAnswersFor(HWND dialog, const Outcome& outcome) const {
    EXPECT_EQ(WindowText(dialog), outcome.caption);
    EXPECT_NE(FindChild(dialog, outcome.message), nullptr)
        << "the dialog does not show its message";
  }

  // Dismisses the dialog in one of the ways a user has, and waits until it is
  // destroyed and the main window is active again.
  void Dismiss(HWND dialog, int way) {
    ASSERT_TRUE(WaitForForeground(dialog));
    const Way& dismissal = kDismissals[way % kDismissWays];
    ASSERT_TRUE(dismissal.act(Confirmed(), dialog))
        << "the program never got " << dismissal.name << ":\n"
        << Messages().Describe(Messages().Last() - 80);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }))
        << "the dialog was not destroyed after " << dismissal.name;
    ASSERT_TRUE(WaitForForeground(main_));
  }

  // Counted while the program rests, so that nothing it holds for a moment
  // (a device context while it paints) is in the count.
  GuiObjects Count() {
    EXPECT_TRUE(Messages().WaitUntilIdle()) << "the program did not come to rest";
    return CountGuiObjects(program_->Process(), program_->Id());
  }

  std::mt19937 random_{kSeed};
  const Format* in_force_ = &kFormats[0];
  const char* last_press_ = "";
  int presses_ = 0;
  int changes_ = 0;
  int changes_while_open_ = 0;
  int announced_by_taskbar_ = 0;
  int broadcasts_ = 0;
  int broadcasts_while_open_ = 0;
};

TEST_F(ProgramUnderStress, AnswersEveryPressForTheFormatInForce) {
  const auto started = std::chrono::steady_clock::now();
  Start();
  ASSERT_TRUE(Messages().Started()) << "the test library did not start its record in the program";
  // Every way to press and to dismiss, and both outcomes, before counting, so
  // that whatever the program or Wine makes once on first use exists.
  for (int way = 0; way < kDismissWays; ++way) {
    ASSERT_NO_FATAL_FAILURE(Press(way));
    HWND dialog = WaitForDialog();
    ASSERT_NE(dialog, nullptr);
    ExpectAnswersFor(dialog, in_force_->outcome);
    ASSERT_NO_FATAL_FAILURE(Dismiss(dialog, way));
    ASSERT_NO_FATAL_FAILURE(ChangeFormat(&kFormats[way % 2 == 0 ? 1 : 0]));
  }
  const GuiObjects before = Count();
  ASSERT_GE(before.gdi, 0);
  ASSERT_GE(before.user, 0);

  DialogWatch watch(program_->Id());
  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    if (OneIn(4)) {
      ASSERT_NO_FATAL_FAILURE(ChangeFormat());
    }
    if (OneIn(5)) {
      ASSERT_NO_FATAL_FAILURE(Burst());
    }

    if (round % kRapidEvery == 0) {
      ASSERT_NO_FATAL_FAILURE(PressRapidly());
    } else {
      ASSERT_NO_FATAL_FAILURE(Press(Pick(kPressWays)));
    }
    HWND dialog = WaitForDialog();
    ASSERT_NE(dialog, nullptr) << "no dialog answered " << last_press_;
    const Outcome& shown = in_force_->outcome;
    ExpectAnswersFor(dialog, shown);

    if (OneIn(4)) {
      // The open dialog keeps its answer; the next press gets the new one.
      ASSERT_NO_FATAL_FAILURE(ChangeFormat());
      ASSERT_NO_FATAL_FAILURE(Burst());
      ++changes_while_open_;
      broadcasts_while_open_ += kBurst;
      ExpectAnswersFor(dialog, shown);
    }
    ASSERT_NO_FATAL_FAILURE(Dismiss(dialog, Pick(kDismissWays)));

    if (round % kCountEvery == 0) {
      const GuiObjects now = Count();
      std::printf("after %d rounds: %ld GDI and %ld USER objects\n", round, now.gdi, now.user);
      EXPECT_LE(now.gdi, before.gdi) << now.gdi_kinds << " now, " << before.gdi_kinds << " before";
      EXPECT_LE(now.user, before.user);
    }
  }
  const GuiObjects after = Count();
  EXPECT_LE(after.gdi, before.gdi);
  EXPECT_LE(after.user, before.user);
  EXPECT_EQ(watch.MostAtOnce(), 1);

  ASSERT_TRUE(WaitForForeground(main_));
  ASSERT_TRUE(Confirmed().PressKeys({VK_MENU, VK_F4})) << "the program never got Alt+F4";
  const auto exit_code = program_->WaitForExit();
  ASSERT_TRUE(exit_code.has_value()) << "the program did not end";
  EXPECT_EQ(*exit_code, 0u);

  const auto seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "%d presses, %d format changes (%d while a dialog was open, %d announced by "
      "TaskbarCreated)\n",
      presses_, changes_, changes_while_open_, announced_by_taskbar_);
  std::printf("%d broadcasts (%d while a dialog was open)\n", broadcasts_, broadcasts_while_open_);
  std::printf("GDI objects %ld before, %ld after; USER objects %ld before, %ld after (%s)\n",
              before.gdi, after.gdi, before.user, after.user,
              after.counted_by_substitute
                  ? "Wine's GetGuiResources is a stub: GDI table entries, windows"
                  : "GetGuiResources");
  std::printf("at most %d dialog at once in %ld looks; %.1f s\n", watch.MostAtOnce(), watch.Looks(),
              seconds);
  std::printf("%d inputs sent again, as the program's thread did not get them as sent\n",
              Confirmed().Repeats());
  if (Confirmed().Repeats() > 0)
    std::printf("what it got the first time:\n%s", Confirmed().FirstRepeated().c_str());
}

}  // namespace
}  // namespace e2e
