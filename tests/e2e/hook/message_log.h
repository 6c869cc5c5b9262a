#pragma once
// The record that the test library keeps inside the program of the messages
// its window thread handles, laid out alike in the library and the driver.

#include <windows.h>

// How a message reached the thread.
inline constexpr DWORD kTaken = 1;   // taken from the queue (posted or input)
inline constexpr DWORD kPeeked = 2;  // looked at in the queue and left there
inline constexpr DWORD kSent = 3;    // sent to a window procedure

// The modifier keys that the thread saw held (GetKeyState) as it took a message.
inline constexpr DWORD kControlHeld = 1;
inline constexpr DWORD kShiftHeld = 2;
inline constexpr DWORD kAltHeld = 4;

struct LoggedMessage {
  LONG serial;  // 1 for the first message recorded; 0 for an empty entry
  DWORD tick;
  DWORD how;
  DWORD held;
  UINT message;
  ULONG_PTR window;
  WPARAM wparam;
  LPARAM lparam;
  POINT point;
};

inline constexpr LONG kLoggedMessages = 8192;
