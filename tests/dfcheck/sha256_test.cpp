// SHA-256's known answers, as FIPS 180's examples and NIST's test vectors
// give them: the empty message, one block, a padding that needs a second
// block, two blocks, and a million bytes.
#include "dfcheck/core/sha256.h"

#include <gtest/gtest.h>

#include <string>

#include "base/hex.h"

namespace {

std::string HexOf(const dfcheck::Sha256Digest& digest) {
  std::string hex;
  for (const std::uint8_t byte : digest) hex += Hex(byte, 2);
  return hex;
}

TEST(Sha256, GivesTheStandardsKnownAnswers) {
  const struct {
    const char* name;
    std::string message;
    const char* digest;
  } kCases[] = {
      {"empty", "", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
      {"abc", "abc", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
      {"448 bits", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1"},
      {"896 bits",
       "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmn"
       "opqrsmnopqrstnopqrstu",
       "CF5B16A778AF8380036CE59E7B0492370B249B11E8F07A51AFAC45037AFEE9D1"},
      {"a million a", std::string(1000000, 'a'),
       "CDC76E5C9914FB9281A1C7E284D73E67F1809A48A497200E046D39CCC7112CD0"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(HexOf(dfcheck::Sha256(c.message)), c.digest) << c.name;
  }
}

}  // namespace
