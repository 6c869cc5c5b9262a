/*
 * Pins Hex as padding to a least width and never a cut: 0x409 at four digits gains a zero, while
 * 0xABCDEF at none keeps all six.
 */
#include "base/hex.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(Hex, WritesUpperCaseDigitsPaddedToTheCountAsked) {
  const struct {
    std::uint64_t value;
    int digits;
    const char* text;
  } kCases[] = {
      {0x409, 4, "0409"},
      {0x1F, 1, "1F"},  // never cut short
      {0xABCDEF, 0, "ABCDEF"},
      {0, 0, ""},
      {0, 2, "00"},
      {0xFFFFFFFFFFFFFFFF, 16, "FFFFFFFFFFFFFFFF"},
      {0x401A2B, 16, "0000000000401A2B"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Hex(c.value, c.digits), c.text);
  }
}

}  // namespace
