/*
 * Reads pixels off the screen into memory bitmaps and compares, slices or saves them. Shown makes
 * every capture, and its callers test Valid before they read a pixel. The copy comes from the
 * screen itself, so anything that covers the window is captured in its place. ShowsStandardIcon
 * draws its expected picture into a second Picture of the same format, which lets the two be
 * compared value by value.
 */
#include "screen_picture.h"

#include <cstdint>
#include <fstream>
#include <memory>

#include "program.h"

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
    // The negative height puts row 0 at the top, so At can index y * width + x; 32-bit rows need
    // no padding.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ =
        CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    // Kept for the destructor, which must select it back before the bitmap can be deleted.
    old_ = SelectObject(dc_, bitmap_);
  }
  ~Picture() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  // A copy would release the same bitmap and device context twice.
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  HDC Dc() const { return dc_; }
  bool Valid() const { return bits_ != nullptr; }
  // The colour at (x, y), without the unused fourth byte.
  std::uint32_t At(int x, int y) const { return bits_[y * width_ + x] & 0xFFFFFF; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::uint32_t* Bits() const { return bits_; }

 private:
  int width_, height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  std::uint32_t* bits_ = nullptr;
};

// What the screen shows in `rect`; invalid when the rectangle is empty.
std::unique_ptr<Picture> Shown(const RECT& rect) {
  auto shown = std::make_unique<Picture>(rect.right - rect.left, rect.bottom - rect.top);
  if (!shown->Valid()) return shown;
  HDC screen = GetDC(nullptr);
  BitBlt(shown->Dc(), 0, 0, shown->Width(), shown->Height(), screen, rect.left, rect.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  return shown;
}

// The caller keeps left and top at least kIconSize short of the picture's far edges, since At
// checks no bounds.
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
  const auto picture = Shown(ClientRectOnScreen(window));
  const Picture& shown = *picture;
  if (!shown.Valid() || shown.Width() < kIconSize || shown.Height() < kIconSize) return false;

  // The icon as the system draws it on the area's background, taken from a corner.
  Picture expected(kIconSize, kIconSize);
  if (!expected.Valid()) return false;
  const std::uint32_t background = shown.At(1, 1);
  HBRUSH brush =
      CreateSolidBrush(RGB(background >> 16, (background >> 8) & 0xFF, background & 0xFF));
  const RECT whole{0, 0, kIconSize, kIconSize};
  FillRect(expected.Dc(), &whole, brush);
  DeleteObject(brush);
  DrawIconEx(expected.Dc(), 0, 0, LoadIconW(nullptr, icon), kIconSize, kIconSize, 0, nullptr,
             DI_NORMAL);

  // The last position that fits is tried too: in an area 100 pixels wide, left runs from 0 to 68.
  for (int top = 0; top + kIconSize <= shown.Height(); ++top) {
    for (int left = 0; left + kIconSize <= shown.Width(); ++left) {
      if (Matches(shown, left, top, expected)) return true;
    }
  }
  return false;
}

std::vector<std::vector<std::uint32_t>> ShownCharacters(HWND control, HFONT font,
                                                        const std::wstring& text) {
  const auto shown = Shown(ClientRectOnScreen(control));
  if (!shown->Valid()) return {};
  std::vector<int> ends(text.size());
  SIZE size{};
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  // Fills `ends` with running widths, not single ones: three characters of 8 pixels give 8, 16 and
  // 24, hence the bands 0-7, 8-15 and 16-23 below.
  GetTextExtentExPointW(dc, text.c_str(), static_cast<int>(text.size()), 0, nullptr, ends.data(),
                        &size);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  if (size.cx > shown->Width()) return {};
  std::vector<std::vector<std::uint32_t>> characters;
  int start = 0;
  for (int end : ends) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < shown->Height(); ++y) {
      for (int x = start; x < end; ++x) pixels.push_back(shown->At(x, y));
    }
    characters.push_back(std::move(pixels));
    start = end;
  }
  return characters;
}

bool SaveWindowPicture(HWND window, const std::wstring& path) {
  RECT rect{};
  GetWindowRect(window, &rect);
  const auto shown = Shown(rect);
  if (!shown->Valid()) return false;
  // Four bytes a pixel without row padding: 100 x 50 pixels make 20000 bytes, and with headers of
  // 14 and 40 bytes the file size is 20054.
  const auto pixel_bytes = static_cast<DWORD>(shown->Width() * shown->Height() * 4);
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = shown->Width();
  info.biHeight = -shown->Height();  // top-down, as held
  info.biPlanes = 1;
  info.biBitCount = 32;
  info.biCompression = BI_RGB;
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + pixel_bytes;
  std::ofstream out(path.c_str(), std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&info), sizeof info);
  out.write(reinterpret_cast<const char*>(shown->Bits()), pixel_bytes);
  // A path that cannot be opened leaves the stream failed, so the writes do nothing and the result
  // is false.
  return static_cast<bool>(out);
}

}  // namespace e2e
