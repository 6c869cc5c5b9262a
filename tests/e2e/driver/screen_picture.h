#pragma once
// What the screen shows, compared pixel for pixel with what the system draws.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

// Whether the system's standard icon `icon` (IDI_ASTERISK, IDI_HAND, ...) is
// drawn at its 32 x 32 size somewhere in `window`'s client area, on the
// area's background. The window must be in front and painted.
bool ShowsStandardIcon(HWND window, LPCWSTR icon);

// Each character of `text` as `control` shows it, drawn in `font` from the
// top-left corner of its client area: the pixels of the column band that the
// font's advance gives the character, over the area's height. Empty when the
// text does not fit.
std::vector<std::vector<std::uint32_t>> ShownCharacters(HWND control, HFONT font,
                                                        const std::wstring& text);

// Saves what the screen shows of `window` (frame included) as a bitmap file.
bool SaveWindowPicture(HWND window, const std::wstring& path);

}  // namespace e2e
