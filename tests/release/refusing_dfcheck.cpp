// A stand-in for dfcheck.exe where it does not check the account, as for a
// service account, which no test under Wine can run as: exit code 2, the
// reason on standard error, nothing on standard output. The release check
// puts it where the scripts look for dfcheck.exe, to show how they read it.
#include <cstdio>

int main() {
  std::fputs("Error: not checked: a stand-in for a service account\n", stderr);
  return 2;
}
