/*
 * GetKeyState returns a negative value while the key is down.
 */
#include "ui/win32/keyboard.h"

#include <windows.h>

HeldModifiers ModifiersHeld() {
  return {GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0};
}
