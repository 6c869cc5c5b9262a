// A crash of the program under test, as a fault of its own would make it:
// an access violation that nothing in the program handles.

#include <windows.h>

extern "C" __declspec(dllexport) DWORD WINAPI CrashProgram(void*) {
  *static_cast<volatile int*>(nullptr) = 0;
  return 0;
}
