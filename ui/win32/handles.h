// Owners for the system handles the layer takes, so that none outlives its
// user.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <type_traits>
#include <utility>

#include "base/exception.h"

struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const noexcept { DeleteObject(object); }
};
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;
using UniqueBrush = std::unique_ptr<std::remove_pointer_t<HBRUSH>, GdiObjectDeleter>;

struct GlobalMemoryDeleter {
  void operator()(HGLOBAL memory) const noexcept { GlobalFree(memory); }
};
using UniqueGlobal = std::unique_ptr<std::remove_pointer_t<HGLOBAL>, GlobalMemoryDeleter>;

// The device context of a window (of the screen for nullptr), released at
// scope end.
class DeviceContext {
 public:
  explicit DeviceContext(HWND window = nullptr) : window_(window), dc_(GetDC(window)) {}
  ~DeviceContext() { ReleaseDC(window_, dc_); }
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;
  operator HDC() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// Selects an object into a device context for the scope.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
  ~SelectedObject() { SelectObject(dc_, old_); }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// A procedure put before a window's own while the owner lives.
class WindowSubclass {
 public:
  WindowSubclass() = default;
  WindowSubclass(HWND window, SUBCLASSPROC procedure) : window_(window), procedure_(procedure) {
    if (!SetWindowSubclass(window, procedure, 0, 0)) throw Exception("Cannot subclass window");
  }
  ~WindowSubclass() { Remove(); }
  WindowSubclass(WindowSubclass&& other) noexcept
      : window_(std::exchange(other.window_, nullptr)), procedure_(other.procedure_) {}
  WindowSubclass& operator=(WindowSubclass&& other) noexcept {
    Remove();
    window_ = std::exchange(other.window_, nullptr);
    procedure_ = other.procedure_;
    return *this;
  }

 private:
  void Remove() {
    if (window_ != nullptr) RemoveWindowSubclass(window_, procedure_, 0);
  }

  HWND window_ = nullptr;
  SUBCLASSPROC procedure_ = nullptr;
};
