// The runtime's default terminate handler writes the demangled name of the
// escaping exception to the console, which pulls a 37 KB demangler into the
// .exe. A GUI program has no console; aborting is all that handler achieves
// here, so ours does just that. Nothing is meant to reach it: every handler's
// exception is caught by the application object.
#include <cstdlib>

namespace __gnu_cxx {
[[noreturn]] void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
