#include "ui/scroller.h"

#include <algorithm>

namespace {

constexpr int kScrollLine = 8;

}  // namespace

void TScroller::Update() {
  SetExtentOf(SB_HORZ, static_cast<int>(extent_.cx));
  SetExtentOf(SB_VERT, static_cast<int>(extent_.cy));
}

// Showing or hiding a bar resizes the client area, which comes back here
// through a nested WM_SIZE that sets both pages right. So each bar reads
// the client area as it stands now: a size read before the other bar
// appeared would overwrite the nested call's page with the old one.
void TScroller::SetExtentOf(int bar, int extent) {
  RECT client;
  GetClientRect(window_, &client);
  const LONG page = bar == SB_HORZ ? client.right : client.bottom;
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE;
  info.nMax = extent - 1;
  info.nPage = static_cast<UINT>(std::max<LONG>(page, 0));
  SetScrollInfo(window_, bar, &info, TRUE);
  ScrollTo(bar, GetScrollPos(window_, bar));
}

void TScroller::OnScroll(int bar, WORD request) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(window_, bar, &info);
  int position = info.nPos;
  switch (request) {
    case SB_LINEUP: position -= kScrollLine; break;
    case SB_LINEDOWN: position += kScrollLine; break;
    case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = info.nMin; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
  }
  ScrollTo(bar, position);
}

void TScroller::ScrollTo(int bar, int position) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_POS;
  info.nPos = position;
  SetScrollInfo(window_, bar, &info, TRUE);
  position = GetScrollPos(window_, bar);  // as the bar's range allows
  LONG& current = bar == SB_HORZ ? scrolled_.x : scrolled_.y;
  const int delta = static_cast<int>(current) - position;
  if (delta == 0) return;
  current = position;
  ScrollWindowEx(window_, bar == SB_HORZ ? delta : 0, bar == SB_VERT ? delta : 0, nullptr, nullptr,
                 nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}
