/*
 * Polls the top-level windows on a background thread and keeps the highest number of matching
 * dialogs found in one pass. The thread starts in the constructor and runs until the destructor
 * sets the stop flag and joins it.
 */
#include "dialog_watch.h"

#include <string>

#include "program.h"
#include "program_test.h"

namespace e2e {
namespace {

struct DialogCount {
  DWORD process_id;
  int count;
};

BOOL CALLBACK CountDialog(HWND window, LPARAM param) {
  auto& dialogs = *reinterpret_cast<DialogCount*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == dialogs.process_id && IsWindowVisible(window)) {
    const std::wstring caption = WindowText(window);
    if (caption == kCanOperate.caption || caption == kCannotOperate.caption) ++dialogs.count;
  }
  return TRUE;
}

}  // namespace

// thread_ is declared last, so the flag and the counters are initialized before Watch uses them.
DialogWatch::DialogWatch(DWORD process_id)
    : process_id_(process_id), thread_([this] { Watch(); }) {}

DialogWatch::~DialogWatch() {
  stop_ = true;
  thread_.join();
}

void DialogWatch::Watch() {
  while (!stop_) {
    DialogCount dialogs{process_id_, 0};
    EnumWindows(CountDialog, reinterpret_cast<LPARAM>(&dialogs));
    // Only this thread writes the maximum, so compare and store need not be one atomic step.
    if (dialogs.count > most_at_once_) most_at_once_ = dialogs.count;
    ++looks_;
    Sleep(2);
  }
}

}  // namespace e2e
