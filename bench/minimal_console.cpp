// The floor for dfcheck's start-up: the least a console program does that
// answers with a line and an exit code; built like dfcheck itself.
#include <windows.h>

int wmain() {
  static const char kLine[] = "Information\r\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), kLine, sizeof kLine - 1, &written, nullptr);
  return 0;
}
