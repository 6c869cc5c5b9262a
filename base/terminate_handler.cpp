// The runtime's default terminate handler writes the demangled name of the
// escaping exception to the console, which pulls a 37 KB demangler into the
// .exe. Aborting is all that handler achieves for our programs, so ours does
// just that. Nothing is meant to reach it: each program catches every
// exception at its outermost level (the window program in its entry and in
// its application object's message loop, dfcheck in its entry).
#include <cstdlib>

namespace __gnu_cxx {
[[noreturn]] void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
