#pragma once
// Real input through the system's input queue, as a user's keyboard and mouse make it.

#include <windows.h>

#include <initializer_list>

namespace e2e {

// Presses the keys in order and releases them in reverse: {VK_CONTROL, 'C'} is Ctrl+C.
void PressKeys(std::initializer_list<WORD> chord);
// One half of a key press, for what happens between them.
void KeyDown(WORD key);
void KeyUp(WORD key);

// Moves the pointer to a point of the screen.
void MoveMouseTo(POINT screen);
// Presses and releases the left mouse button at a point of the screen.
void ClickAt(POINT screen);
// The same, twice in a row, as a double click.
void DoubleClickAt(POINT screen);

// The centre of a window on the screen.
POINT CentreOf(HWND window);

// Waits until `window` is the foreground window, where input arrives.
bool WaitForForeground(HWND window);

}  // namespace e2e
