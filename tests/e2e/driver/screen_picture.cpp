#include "screen_picture.h"

#include <cstdint>

namespace e2e {
namespace {

constexpr int kIconSize = 32;

// A top-down 32-bit picture held in memory, with a device context to draw on it.
class Picture {
 public:
  Picture(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
  }
  ~Picture() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  HDC Dc() const { return dc_; }
  bool Valid() const { return bits_ != nullptr; }
  // The colour at (x, y), without the unused fourth byte.
  std::uint32_t At(int x, int y) const { return bits_[y * width_ + x] & 0xFFFFFF; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_, height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  std::uint32_t* bits_ = nullptr;
};

bool Matches(const Picture& shown, int left, int top, const Picture& icon) {
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      if (shown.At(left + x, top + y) != icon.At(x, y)) return false;
    }
  }
  return true;
}

}  // namespace

bool ShowsStandardIcon(HWND window, LPCWSTR icon) {
  RECT client{};
  GetClientRect(window, &client);
  MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
  Picture shown(client.right - client.left, client.bottom - client.top);
  if (!shown.Valid() || shown.Width() < kIconSize || shown.Height() < kIconSize) return false;
  HDC screen = GetDC(nullptr);
  BitBlt(shown.Dc(), 0, 0, shown.Width(), shown.Height(), screen, client.left, client.top, SRCCOPY);
  ReleaseDC(nullptr, screen);

  // The icon as the system draws it on the area's background, taken from a corner.
  Picture expected(kIconSize, kIconSize);
  if (!expected.Valid()) return false;
  const std::uint32_t background = shown.At(1, 1);
  HBRUSH brush = CreateSolidBrush(RGB(background >> 16, (background >> 8) & 0xFF, background & 0xFF));
  const RECT whole{0, 0, kIconSize, kIconSize};
  FillRect(expected.Dc(), &whole, brush);
  DeleteObject(brush);
  DrawIconEx(expected.Dc(), 0, 0, LoadIconW(nullptr, icon), kIconSize, kIconSize, 0, nullptr, DI_NORMAL);

  for (int top = 0; top + kIconSize <= shown.Height(); ++top) {
    for (int left = 0; left + kIconSize <= shown.Width(); ++left) {
      if (Matches(shown, left, top, expected)) return true;
    }
  }
  return false;
}

}  // namespace e2e
