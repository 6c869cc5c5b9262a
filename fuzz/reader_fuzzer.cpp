// The date-time reader under random settings and a random text: the input is
// a reading case (tests/crosscheck/reading_case.h). Beyond not crashing, the
// value of a successful reading lies in the date range, and reading the same
// text twice gives the same answer, bit for bit.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/exception.h"
#include "check/date_reader.h"
#include "fuzz/fuzz_check.h"
#include "tests/crosscheck/reading_case.h"
#include "tests/support/fixed_year.h"

namespace {

constexpr DateValue kFirstDay = -693593;     // 1 January 0001
constexpr DateValue kPastLastDay = 2958466;  // 1 January 10000

std::uint64_t Bits(DateValue value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ReadingCase readingCase =
      ParseReadingCase(std::string_view(reinterpret_cast<const char*>(data), size));
  InstallSettings(readingCase);
  FixedYear year(readingCase.year);

  DateValue first = 0;
  DateValue second = 0;
  const bool ok = TryTextToDateTime(readingCase.text, first);
  FuzzCheck(TryTextToDateTime(readingCase.text, second) == ok, "the same answer twice");
  if (!ok) {
    bool threw = false;
    try {
      TextToDateTime(readingCase.text);
    } catch (const EConvertError& error) {
      threw = error.Message() == "'" + readingCase.text + "' is not a valid date and time";
    }
    FuzzCheck(threw, "TextToDateTime raises EConvertError with the text");
    return 0;
  }
  FuzzCheck(Bits(first) == Bits(second), "the same value twice, bit for bit");
  FuzzCheck(first >= kFirstDay && first < kPastLastDay, "the value lies in the date range");
  FuzzCheck(Bits(TextToDateTime(readingCase.text)) == Bits(first),
            "TextToDateTime returns what TryTextToDateTime gives");
  return 0;
}
