// Exceptions reach their catch through the functions that the compiler emits
// once per program: inline functions, templates and the runtime's instances of
// them. Each of those has an unwind entry of its own, which the Windows link
// keeps with its function (cmake/unwind_gc_link.sh); an entry that the
// unwinder cannot find ends the program where it should catch.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/exception.h"

// Not in an unnamed namespace: only functions of external linkage are emitted
// once per program. noipa keeps each a frame of its own, under its own name.
namespace unwind_test {

int cleanups = 0;

struct Cleanup {
  ~Cleanup() { ++cleanups; }
};

inline __attribute__((noipa)) void RaiseConvertError(const std::string& text) {
  const Cleanup cleanup;
  throw EConvertError("'" + text + "' is not a valid date and time");
}

struct RaiseOnCall {
  void operator()() const { RaiseConvertError("x"); }
};

template <typename Raise>
__attribute__((noipa)) void Through(const Raise& raise) {
  const Cleanup cleanup;
  raise();
}

}  // namespace unwind_test

namespace {

using unwind_test::RaiseConvertError;
using unwind_test::RaiseOnCall;
using unwind_test::Through;

TEST(Unwinding, ReachesTheCatchThroughInlineFunctionsAndTemplates) {
  const struct {
    const char* name;
    std::function<void()> raise;
    int cleanups;  // of the frames left on the way
    const char* message;
  } kCases[] = {
      {"an inline function", [] { RaiseConvertError("x"); }, 1, "'x' is not a valid date and time"},
      {"a template", [] { Through(RaiseOnCall{}); }, 2, "'x' is not a valid date and time"},
      {"a std::function of a named class", [] { std::function<void()>(RaiseOnCall{})(); }, 1,
       "'x' is not a valid date and time"},
      {"the runtime's string",
       [] {
         char letter;
         std::string("ab").copy(&letter, 1, 5);
       },
       0, "basic_string::copy: __pos (which is 5) > this->size() (which is 2)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    unwind_test::cleanups = 0;
    std::string caught;
    try {
      c.raise();
    } catch (const std::exception& e) {
      caught = e.what();
    }
    EXPECT_EQ(caught, c.message);
    EXPECT_EQ(unwind_test::cleanups, c.cleanups);
  }
}

}  // namespace
