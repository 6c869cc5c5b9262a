#include "ui/model/first_placement.h"

#include <algorithm>
#include <vector>

namespace {

long long Area(const ScreenRect& a, const ScreenRect& b) {
  const long long width = std::min(a.right, b.right) - std::max(a.left, b.left);
  const long long height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return width > 0 && height > 0 ? width * height : 0;
}

bool Contains(const ScreenRect& rect, int x, int y) {
  return rect.left <= x && x < rect.right && rect.top <= y && y < rect.bottom;
}

// Whether every point of `window` lies on some monitor. The monitors' edges
// cut the window into cells that each lie wholly on a monitor or wholly off
// every one, so one corner of each cell decides it. Monitors may overlap.
bool LiesOnMonitors(const ScreenRect& window, std::span<const MonitorArea> monitors) {
  std::vector<int> xs{window.left, window.right};
  std::vector<int> ys{window.top, window.bottom};
  for (const MonitorArea& monitor : monitors) {
    for (int x : {monitor.bounds.left, monitor.bounds.right}) {
      if (window.left < x && x < window.right) xs.push_back(x);
    }
    for (int y : {monitor.bounds.top, monitor.bounds.bottom}) {
      if (window.top < y && y < window.bottom) ys.push_back(y);
    }
  }
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
      if (xs[i] == xs[i + 1] || ys[j] == ys[j + 1]) continue;
      const bool onSome = std::any_of(monitors.begin(), monitors.end(), [&](const MonitorArea& m) {
        return Contains(m.bounds, xs[i], ys[j]);
      });
      if (!onSome) return false;
    }
  }
  return true;
}

const MonitorArea& HoldingMost(const ScreenRect& window, std::span<const MonitorArea> monitors) {
  const MonitorArea* best = &monitors.front();
  for (const MonitorArea& monitor : monitors) {
    const long long share = Area(window, monitor.bounds);
    const long long bestShare = Area(window, best->bounds);
    if (share > bestShare || (share == bestShare && monitor.primary && !best->primary)) {
      best = &monitor;
    }
  }
  return *best;
}

// The smallest move of [start, start + size) into [low, high).
int MovedInto(int start, int size, int low, int high) {
  if (size >= high - low) return low;
  return std::clamp(start, low, high - size);
}

}  // namespace

ScreenPoint FirstPlacement(int width, int height, std::span<const MonitorArea> monitors) {
  if (monitors.empty()) return {};
  ScreenRect desktop = monitors.front().bounds;
  for (const MonitorArea& monitor : monitors) {
    desktop.left = std::min(desktop.left, monitor.bounds.left);
    desktop.top = std::min(desktop.top, monitor.bounds.top);
    desktop.right = std::max(desktop.right, monitor.bounds.right);
    desktop.bottom = std::max(desktop.bottom, monitor.bounds.bottom);
  }
  // Measured from the primary monitor's corner (0, 0), not the desktop's.
  const ScreenPoint centre =
      CentredIn({0, 0, desktop.right - desktop.left, desktop.bottom - desktop.top}, width, height);
  const ScreenRect window{centre.x, centre.y, centre.x + width, centre.y + height};
  if (LiesOnMonitors(window, monitors)) return centre;
  const ScreenRect& work = HoldingMost(window, monitors).workArea;
  return {MovedInto(centre.x, width, work.left, work.right),
          MovedInto(centre.y, height, work.top, work.bottom)};
}
