// The GDI and USER objects that a process holds, to show that they do not grow.
#pragma once

#include <windows.h>

#include <string>

struct GuiObjects {
  long gdi = -1;  // -1: could not be counted
  long user = -1;
  // Wine answers GetGuiResources with 0 and ERROR_CALL_NOT_IMPLEMENTED; then
  // gdi is the count of used entries in the process's GDI handle table and
  // user the count of the process's windows.
  bool counted_by_substitute = false;
  // By the substitute: the GDI objects by kind, e.g. "font 3, bitmap 12".
  std::string gdi_kinds;
};

GuiObjects CountGuiObjects(HANDLE process, DWORD process_id);
