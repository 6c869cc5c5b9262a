/*
 * Measures monitors, windows and scroll arrows in screen coordinates, so rectangles from different
 * calls compare directly. ArrowAtEnd computes a point from the client area and the system's
 * metrics, then lets the window's own hit test confirm it. FarEdgeInView and DescribeEdges read
 * the same two rectangles, so a failure message shows what was compared.
 */
#include "screen_layout.h"

#include <sstream>

#include "program.h"
#include "waiting.h"

namespace e2e {
namespace {

LRESULT HitTest(HWND window, POINT screen) {
  // Stays the answer when the window hangs or gives none within kPatience, so it matches no scroll
  // bar.
  DWORD_PTR hit = HTNOWHERE;
  SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y), SMTO_ABORTIFHUNG,
                      static_cast<UINT>(kPatience.count()), &hit);
  return static_cast<LRESULT>(hit);
}

}  // namespace

std::vector<Monitor> Monitors() {
  std::vector<Monitor> monitors;
  EnumDisplayMonitors(
      nullptr, nullptr,
      [](HMONITOR handle, HDC, LPRECT, LPARAM param) -> BOOL {
        MONITORINFO info{};
        // GetMonitorInfoW fails unless the size is set first; a monitor it fails for is left out.
        info.cbSize = sizeof info;
        if (GetMonitorInfoW(handle, &info)) {
          reinterpret_cast<std::vector<Monitor>*>(param)->push_back(
              {info.rcMonitor, info.rcWork, (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

std::string Describe(const RECT& rect) {
  std::ostringstream text;
  text << "(" << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom << ")";
  return text.str();
}

bool LiesWhollyOn(const RECT& rect, const Monitor& monitor) {
  RECT common{};
  // A window from x 798 to 1249 meets a monitor ending at 1024 only up to 1024, so the rectangles
  // differ and the result is false.
  return IntersectRect(&common, &rect, &monitor.area) && EqualRect(&common, &rect);
}

std::optional<POINT> ArrowAtEnd(HWND window, ScrollBarEnd end) {
  const RECT client = ClientRectOnScreen(window);
  // The vertical bar runs down the client area's right side, the horizontal
  // one along its bottom; each ends in its arrow.
  const POINT arrow = end == ScrollBarEnd::kBottom
                          ? POINT{client.right + GetSystemMetrics(SM_CXVSCROLL) / 2,
                                  client.bottom - GetSystemMetrics(SM_CYVSCROLL) / 2}
                          : POINT{client.right - GetSystemMetrics(SM_CXHSCROLL) / 2,
                                  client.bottom + GetSystemMetrics(SM_CYHSCROLL) / 2};
  const LRESULT expected = end == ScrollBarEnd::kBottom ? HTVSCROLL : HTHSCROLL;
  if (HitTest(window, arrow) != expected) return {};
  return arrow;
}

bool FarEdgeInView(HWND window, HWND control, ScrollBarEnd end) {
  const RECT client = ClientRectOnScreen(window);
  RECT box{};
  GetWindowRect(control, &box);
  // Right and bottom are exclusive, so equal edges still count as in view.
  return end == ScrollBarEnd::kBottom ? box.bottom <= client.bottom : box.right <= client.right;
}

std::string DescribeEdges(HWND window, HWND control) {
  RECT box{};
  GetWindowRect(control, &box);
  return "client area " + Describe(ClientRectOnScreen(window)) + ", control " + Describe(box);
}

}  // namespace e2e
