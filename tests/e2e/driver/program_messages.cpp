/*
 * Has the test library record messages inside the program, then reads that record from outside by
 * copying the program's memory. The constructor starts the record and looks up three addresses
 * once; the other reads depend on them and come back empty when the start failed. WaitUntilIdle
 * sends numbered markers through the window's queue and watches for the number after which the
 * message loop came to rest.
 */
#include "program_messages.h"

#include <algorithm>
#include <cstdio>

#include "inside_program.h"
#include "waiting.h"

namespace e2e {
namespace {

// Null for a message that is not listed; Describe then prints its number alone.
const char* MessageName(UINT message) {
  switch (message) {
    case WM_KEYDOWN: return "WM_KEYDOWN";
    case WM_KEYUP: return "WM_KEYUP";
    case WM_SYSKEYDOWN: return "WM_SYSKEYDOWN";
    case WM_SYSKEYUP: return "WM_SYSKEYUP";
    case WM_CHAR: return "WM_CHAR";
    case WM_SYSCHAR: return "WM_SYSCHAR";
    case WM_MOUSEMOVE: return "WM_MOUSEMOVE";
    case WM_LBUTTONDOWN: return "WM_LBUTTONDOWN";
    case WM_LBUTTONUP: return "WM_LBUTTONUP";
    case WM_NCMOUSEMOVE: return "WM_NCMOUSEMOVE";
    case WM_NCLBUTTONDOWN: return "WM_NCLBUTTONDOWN";
    case WM_NCLBUTTONUP: return "WM_NCLBUTTONUP";
    case WM_MOUSEACTIVATE: return "WM_MOUSEACTIVATE";
    case WM_SETCURSOR: return "WM_SETCURSOR";
    case WM_NCHITTEST: return "WM_NCHITTEST";
    case WM_ACTIVATE: return "WM_ACTIVATE";
    case WM_ACTIVATEAPP: return "WM_ACTIVATEAPP";
    case WM_NCACTIVATE: return "WM_NCACTIVATE";
    case WM_SETFOCUS: return "WM_SETFOCUS";
    case WM_KILLFOCUS: return "WM_KILLFOCUS";
    case WM_CAPTURECHANGED: return "WM_CAPTURECHANGED";
    case WM_CANCELMODE: return "WM_CANCELMODE";
    case WM_ENABLE: return "WM_ENABLE";
    case WM_COMMAND: return "WM_COMMAND";
    case WM_SYSCOMMAND: return "WM_SYSCOMMAND";
    case WM_CLOSE: return "WM_CLOSE";
    case WM_DESTROY: return "WM_DESTROY";
    case WM_SHOWWINDOW: return "WM_SHOWWINDOW";
    case WM_WINDOWPOSCHANGING: return "WM_WINDOWPOSCHANGING";
    case WM_WINDOWPOSCHANGED: return "WM_WINDOWPOSCHANGED";
    case WM_SETTINGCHANGE: return "WM_SETTINGCHANGE";
    case WM_PAINT: return "WM_PAINT";
    case WM_TIMER: return "WM_TIMER";
  }
  return nullptr;
}

}  // namespace

ProgramMessages::ProgramMessages(const Program& program, HWND window)
    : program_(program), window_(window) {
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  // The argument is text, so the thread id travels as decimal digits. On a failed start the
  // addresses stay null, so Last gives 0 and Since gives an empty list.
  if (CallInside(program_, "StartMessageLog", std::to_wstring(thread)) != 1) return;
  // The addresses can be looked up only now, since the call above is what loads the library.
  next_ = AddressInside(program_, "message_log_next");
  log_ = AddressInside(program_, "message_log");
  rested_after_ = AddressInside(program_, "message_loop_rested_after");
  started_ = next_ && log_ && rested_after_;
}

bool ProgramMessages::Read(const void* remote, void* buffer, size_t bytes) const {
  SIZE_T read = 0;
  // A null address or a partial copy counts as failure, so callers never use half a value.
  return remote && ReadProcessMemory(program_.Process(), remote, buffer, bytes, &read) &&
         read == bytes;
}

LONG ProgramMessages::Last() const {
  LONG next = 0;
  return Read(next_, &next, sizeof next) ? next : 0;
}

std::vector<LoggedMessage> ProgramMessages::Since(LONG serial) const {
  // The whole array is copied in one read and sorted out here. Its order is not relied on: with
  // `serial` 5, entries 7, 4, 6 become 6, 7.
  std::vector<LoggedMessage> log(kLoggedMessages);
  if (!Read(log_, log.data(), sizeof(LoggedMessage) * log.size())) return {};
  std::erase_if(log, [&](const LoggedMessage& entry) { return entry.serial <= serial; });
  std::sort(log.begin(), log.end(),
            [](const LoggedMessage& a, const LoggedMessage& b) { return a.serial < b.serial; });
  return log;
}

bool ProgramMessages::WaitUntilIdle() {
  // A marker goes to the back of the queue; once the loop has taken it and
  // then found the queue empty, all that was queued before it is handled.
  // Every look that finds no rest yet posts one more marker: the first can be
  // taken by a GetMessageW that began before the record watched the loop,
  // unseen, and a rest after a later marker holds for the first as well.
  const LONG_PTR first = marker_ + 1;
  // Tells the two early ends of the wait apart: it turns false when a marker could not be posted,
  // which is not a rest.
  bool posted = true;
  const bool rested = WaitUntil([&] {
    // Markers are numbered on from one call to the next, so an old rest cannot satisfy a new wait:
    // after a call that ended at marker 3, `first` is 4 and a stored 3 is too low.
    LONG_PTR rested_after = 0;
    // The end of the process is checked first, as its memory can no longer be read then.
    if (Ended() ||
        (Read(rested_after_, &rested_after, sizeof rested_after) && rested_after >= first)) {
      return true;
    }
    // WM_NULL asks nothing of the window, so it can carry the number in its wparam. The counter
    // goes up before the post, so the first marker sent carries `first` itself.
    posted = PostMessageW(window_, WM_NULL, static_cast<WPARAM>(++marker_), 0) != FALSE;
    return !posted;
  });
  if (!posted)
    return WaitUntil([&] { return Ended(); });  // the window is gone: only an end is a rest
  return rested;
}

bool ProgramMessages::Ended() const {
  return WaitForSingleObject(program_.Process(), 0) == WAIT_OBJECT_0;
}

std::string ProgramMessages::Describe(LONG serial) const {
  std::string lines;
  for (const LoggedMessage& entry : Since(serial)) {
    const char* name = MessageName(entry.message);
    char line[200];
    // A known message prints as its name and number, such as "WM_CHAR 0102"; an unknown one as the
    // number with 0x before it.
    std::snprintf(
        line, sizeof line, "  %ld t=%lu %s %s%s%04X hwnd=%p w=%llx l=%llx pt=%ld,%ld held=%lu\n",
        entry.serial, entry.tick,
        entry.how == kSent    ? "sent "
        : entry.how == kTaken ? "taken"
                              : "peek ",
        name ? name : "", name ? " " : "0x", entry.message, reinterpret_cast<void*>(entry.window),
        static_cast<unsigned long long>(entry.wparam),
        static_cast<unsigned long long>(entry.lparam), entry.point.x, entry.point.y, entry.held);
    lines += line;
  }
  return lines;
}

}  // namespace e2e
