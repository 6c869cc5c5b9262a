#include "base/ascii.h"

#include <gtest/gtest.h>

namespace {

// Only the 26 letters and the 10 digits of ASCII: the bytes beside their
// ranges and every byte above 127 stay what they are.
TEST(Ascii, FoldsAndReadsTheAsciiLettersAndDigitsAlone) {
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    const char c = static_cast<char>(byte);
    const bool upper = byte >= 'A' && byte <= 'Z';
    EXPECT_EQ(FoldCase(c), upper ? static_cast<char>(byte + 32) : c);
    EXPECT_EQ(IsDigit(c), byte >= '0' && byte <= '9');
  }
}

}  // namespace
