// The Windows layer's one owner of a system handle: it closes the handle
// once, when it ends or is given another.
//   OwnedHandle process(info.hProcess);  // CloseHandle at the end of the scope
//   CreatePipe(read.Out(), write.Out(), &inherited, 0);
#pragma once

#include <windows.h>
#include <winternl.h>

#include <utility>

namespace dfcheck {

// Close is called with the handle; it may carry what it closes through.
template <class Handle, class Close>
class Owned {
 public:
  Owned() = default;
  explicit Owned(Handle handle, Close close = {}) : handle_(handle), close_(std::move(close)) {}
  ~Owned() { Reset(); }
  Owned(Owned&& other) noexcept
      : handle_(std::exchange(other.handle_, Handle{})), close_(std::move(other.close_)) {}
  Owned& operator=(Owned&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, Handle{});
      close_ = std::move(other.close_);
    }
    return *this;
  }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != Handle{}; }
  // Where a call writes the handle: the one held is closed first.
  Handle* Out() {
    Reset();
    return &handle_;
  }
  void Reset() {
    if (handle_ != Handle{}) close_(std::exchange(handle_, Handle{}));
  }

 private:
  Handle handle_{};
  Close close_{};
};

struct CloseKernelHandle {
  void operator()(HANDLE handle) const noexcept { CloseHandle(handle); }
};
// A process, thread, pipe or mutex.
using OwnedHandle = Owned<HANDLE, CloseKernelHandle>;

struct CloseNtHandle {
  void operator()(HANDLE handle) const noexcept { NtClose(handle); }
};
// A token or key that ntdll opened.
using OwnedNtHandle = Owned<HANDLE, CloseNtHandle>;

}  // namespace dfcheck
