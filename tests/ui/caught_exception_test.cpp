/*
 * Checks what the error reports learn about an exception that has been caught. Each table row
 * raises one exception, CaughtFrom turns it into a TCaughtException, and the test compares that
 * field by field with the row.
 */
#include "ui/model/caught_exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "base/exception.h"
#include "ui/model/ui_exceptions.h"

namespace {

TCaughtException CaughtFrom(const std::function<void()>& raise) {
  try {
    raise();
  } catch (...) {
    // CaughtException takes no argument and works from the exception being handled, so it has to
    // be called inside the handler.
    return CaughtException();
  }
  // Reached only when raise returned normally. The empty result lets the caller's comparisons
  // still run.
  ADD_FAILURE() << "nothing was raised";
  return {};
}

TEST(CaughtException, TellsEachKindOfExceptionAsItsReportsShowIt) {
  // Static, so that a lambda without captures can use its address as the place of the raise.
  static const int kHere = 0;
  const struct {
    const char* name;
    std::function<void()> raise;
    bool known, silent;
    const char* className;
    const char* message;
    const void* raisedAt;
  } kCases[] = {
      {"a resource not found", [] { throw EResNotFound("Resource TForm1 not found", &kHere); },
       true, false, "EResNotFound", "Resource TForm1 not found", &kHere},
      {"a conversion error", [] { throw EConvertError("'x' is not a valid date and time"); }, true,
       false, "EConvertError", "'x' is not a valid date and time", nullptr},
      {"an abort", [] { throw EAbort("aborted"); }, true, true, "EAbort", "aborted", nullptr},
      {"a standard exception", [] { throw std::runtime_error("broken"); }, true, false, "Exception",
       "broken", nullptr},
      {"no exception class", [] { throw 42; }, false, false, "", "", nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const TCaughtException caught = CaughtFrom(c.raise);
    EXPECT_EQ(caught.known, c.known);
    EXPECT_EQ(caught.silent, c.silent);
    EXPECT_EQ(caught.className, c.className);
    EXPECT_EQ(caught.message, c.message);
    EXPECT_EQ(caught.raisedAt, c.raisedAt);
  }
}

}  // namespace
