// The date-time reader under random settings and a random text: the input is
// a reading case (tests/crosscheck/reading_case.h). Beyond not crashing, the
// value of a successful reading is a day of the date range and a whole number
// of milliseconds of that day, put together by the sign rule, and reading the
// same text twice gives the same answer, bit for bit.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/exception.h"
#include "check/date_reader.h"
#include "fuzz/fuzz_check.h"
#include "tests/crosscheck/reading_case.h"
#include "tests/support/fixed_year.h"

namespace {

constexpr double kFirstDay = -693593;  // 1 January 0001
constexpr double kLastDay = 2958465;   // 31 December 9999
constexpr double kMillisecondsPerDay = 86400000;

std::uint64_t Bits(DateValue value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The time of day is added to the day from day 0 on and subtracted before
// it, so the day is the value truncated toward zero (-1.25 is 06:00 on day
// -1), and a value between -1 and 0 belongs to no day. Within the date range
// a double resolves far below a millisecond, so the milliseconds are
// recovered exactly and rebuild the value bit for bit.
void CheckDateValue(DateValue value) {
  FuzzCheck(std::isfinite(value), "the value is a finite number");
  const double day = std::trunc(value);
  FuzzCheck(day >= kFirstDay && day <= kLastDay, "the whole part is a day of the date range");
  FuzzCheck(std::signbit(value) == (day < 0), "the value is negative exactly before day 0");
  const double milliseconds = std::round(std::fabs(value - day) * kMillisecondsPerDay);
  FuzzCheck(milliseconds < kMillisecondsPerDay, "the fraction is a time of day below 1");
  const double time = milliseconds / kMillisecondsPerDay;
  FuzzCheck(Bits(day >= 0 ? day + time : day - time) == Bits(value),
            "the value is the day and a whole number of milliseconds, by the sign rule");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ReadingCase readingCase =
      ParseReadingCase(std::string_view(reinterpret_cast<const char*>(data), size));
  const TRegionalRecords& records = readingCase.records;
  FixedYear year(readingCase.year);

  DateValue first = 0;
  DateValue second = 0;
  const bool ok = TryTextToDateTime(year, records, readingCase.text, first);
  FuzzCheck(TryTextToDateTime(year, records, readingCase.text, second) == ok,
            "the same answer twice");
  if (!ok) {
    bool threw = false;
    try {
      TextToDateTime(year, records, readingCase.text);
    } catch (const EConvertError& error) {
      threw = error.Message() == "'" + readingCase.text + "' is not a valid date and time";
    }
    FuzzCheck(threw, "TextToDateTime raises EConvertError with the text");
    return 0;
  }
  FuzzCheck(Bits(first) == Bits(second), "the same value twice, bit for bit");
  CheckDateValue(first);
  FuzzCheck(Bits(TextToDateTime(year, records, readingCase.text)) == Bits(first),
            "TextToDateTime returns what TryTextToDateTime gives");
  return 0;
}
