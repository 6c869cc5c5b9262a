#pragma once
// Watches, from a thread of its own, how many result dialogs a process shows
// at once, so that a second dialog is seen even if it lives only for a moment.

#include <windows.h>

#include <atomic>
#include <thread>

namespace e2e {

class DialogWatch {
 public:
  explicit DialogWatch(DWORD process_id);
  ~DialogWatch();
  DialogWatch(const DialogWatch&) = delete;
  DialogWatch& operator=(const DialogWatch&) = delete;

  // The most visible result dialogs seen at the same time so far.
  int MostAtOnce() const { return most_at_once_; }
  // How many times the windows were looked at.
  long Looks() const { return looks_; }

 private:
  void Watch();

  const DWORD process_id_;
  std::atomic<bool> stop_{false};
  std::atomic<int> most_at_once_{0};
  std::atomic<long> looks_{0};
  std::thread thread_;
};

}  // namespace e2e
