/*
 * Checks the wording of error reports: the closing period that ReportedMessage may add, and the
 * start-up error text, whose message ends by the same rule.
 */
#include "ui/model/error_texts.h"

#include <gtest/gtest.h>

namespace {

// The code of the last character decides: '!' (0x21) and ',' (0x2C) lie below '.' (0x2E) and get
// no period, '/' (0x2F) lies above and gets one. An empty text stays empty.
TEST(ReportedMessage, AddsAPeriodOnlyAfterACharacterThatSortsAfterIt) {
  const struct {
    const wchar_t* message;
    const wchar_t* reported;
  } kCases[] = {
      {L"", L""},
      {L"Cannot open clipboard", L"Cannot open clipboard."},
      {L"Done.", L"Done."},
      {L"Really!", L"Really!"},     // '!' sorts before '.'
      {L"a, b,", L"a, b,"},         // so does ','
      {L"2017/01/", L"2017/01/."},  // '/' sorts after it
      {L"\u7121\u6CD5", L"\u7121\u6CD5."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - kCases));
    EXPECT_EQ(ReportedMessage(c.message), c.reported);
  }
}

// The address is written as wide as a pointer, as %p writes it.
constexpr bool k64Bit = sizeof(void*) == 8;

// The address has two upper-case hex digits for each byte of a pointer, so the six digits of
// 0x401A2B are padded to eight in a 32-bit build and to sixteen in a 64-bit one.
TEST(StartupErrorText, NamesTheClassModuleAndAddressBeforeTheMessage) {
  EXPECT_EQ(StartupErrorText(L"EResNotFound", L"DateFormatCheck.exe", 0x401A2B,
                             L"Resource TForm1 not found"),
            std::wstring(L"Exception EResNotFound in module DateFormatCheck.exe at ") +
                (k64Bit ? L"0000000000401A2B" : L"00401A2B") + L".\nResource TForm1 not found.");
}

TEST(StartupErrorText, AddsNoSecondPeriod) {
  EXPECT_EQ(StartupErrorText(L"Exception", L"x.exe", 0, L"Stopped."),
            std::wstring(L"Exception Exception in module x.exe at ") +
                (k64Bit ? L"0000000000000000" : L"00000000") + L".\nStopped.");
}

}  // namespace
