// The main window on desktops of other sizes: where it opens, and, on one
// smaller than itself, its scroll bars after one resize that brings both.

#include <gtest/gtest.h>

#include "program_test.h"
#include "screen_layout.h"
#include "user_input.h"
#include "waiting.h"

namespace e2e {
namespace {

// The harness runs each suite on a desktop of the size that it names.
template <LONG kWidth, LONG kHeight>
class DesktopOf : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), kWidth) << "not the desktop that the suite is for";
    ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), kHeight);
  }

  std::pair<bool, bool> ScrollBars() const {
    const auto style = GetWindowLongPtrW(main_, GWL_STYLE);
    return {(style & WS_HSCROLL) != 0, (style & WS_VSCROLL) != 0};
  }
};

using DesktopOf1920x1080 = DesktopOf<1920, 1080>;
using DesktopOf400x300 = DesktopOf<400, 300>;

TEST_F(DesktopOf1920x1080, OpensCentredOnTheDesktop) {
  Start();
  const RECT rect = RectInParent(main_);
  // (1920 - 451) div 2, (1080 - 265) div 2
  EXPECT_EQ(rect.left, 734);
  EXPECT_EQ(rect.top, 407);
  EXPECT_EQ(rect.right - rect.left, 451);
  EXPECT_EQ(rect.bottom - rect.top, 265);
}

// Wine caps the window's width at the largest normal window for the screen.
constexpr LONG kCappedWidth = 412;

TEST_F(DesktopOf400x300, OpensAtTheLeftEdgeWithItsTitleBarOnTheScreen) {
  Start();
  const RECT rect = RectInParent(main_);
  EXPECT_EQ(rect.right - rect.left, kCappedWidth);
  EXPECT_EQ(rect.bottom - rect.top, 265);
  EXPECT_EQ(rect.left, 0);
  // (300 - 265) div 2
  EXPECT_EQ(rect.top, 17);
}

// Showing the horizontal bar resizes the client area inside the resize; the
// vertical bar's range must follow the client area as it ends up, so that
// the end of each bar's range brings the controls' far edge into view.
TEST_F(DesktopOf400x300, OneResizeThatBringsBothBarsScrollsEveryControlIntoView) {
  Start();
  ASSERT_TRUE(SetWindowPos(main_, nullptr, 0, 0, 390, 260, SWP_NOMOVE | SWP_NOZORDER));
  ASSERT_TRUE(WaitUntil([&] { return ScrollBars() == std::pair{false, false}; }));
  ASSERT_TRUE(SetWindowPos(main_, nullptr, 0, 0, 300, 150, SWP_NOMOVE | SWP_NOZORDER));
  ASSERT_TRUE(WaitUntil([&] { return ScrollBars() == std::pair{true, true}; }));
  ASSERT_TRUE(WaitForForeground(main_));

  HWND label = FindChild(main_, kLabelCaption);
  ASSERT_NE(label, nullptr);
  const struct {
    const char* name;
    ScrollBarEnd end;
    HWND control;  // the control that reaches furthest towards that end
  } kBars[] = {
      {"vertical: Button1's bottom edge", ScrollBarEnd::kBottom, Button1()},
      {"horizontal: Label1's right edge", ScrollBarEnd::kRight, label},
  };
  for (const auto& bar : kBars) {
    SCOPED_TRACE(bar.name);
    const auto arrow = ArrowAtEnd(main_, bar.end);
    ASSERT_TRUE(arrow.has_value());
    // More clicks than the range needs; those past its end move nothing.
    for (int click = 0; click < 8; ++click) ClickAt(*arrow);
    const auto in_view = [&] { return FarEdgeInView(main_, bar.control, bar.end); };
    EXPECT_TRUE(WaitUntil(in_view)) << DescribeEdges(main_, bar.control);
  }
}

}  // namespace
}  // namespace e2e
