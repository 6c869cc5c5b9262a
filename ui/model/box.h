// A box for layout: a position and a size. Windows' RECT holds two corners
// instead; the two meet only where a Win32 call is made.
#pragma once

struct Box {
  int x = 0, y = 0, width = 0, height = 0;

  int Right() const { return x + width; }
  int Bottom() const { return y + height; }
  bool operator==(const Box&) const = default;
};
