// Prints the name of every locale that the system knows, one a line: the
// locales stress run takes its locales from here.
#include <windows.h>

#include <cstdio>

namespace {

BOOL CALLBACK PrintName(LPWSTR name, DWORD, LPARAM) {
  std::printf("%ls\n", name);
  return TRUE;
}

}  // namespace

int main() { return EnumSystemLocalesEx(PrintName, LOCALE_WINDOWS, 0, nullptr) ? 0 : 1; }
