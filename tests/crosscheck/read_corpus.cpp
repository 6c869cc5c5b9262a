// Reads every case of a corpus file and writes one line per case: its
// number and "fail", or "ok" and the value's bits in hex. Built natively and
// for Windows; the two outputs must agree byte for byte.
//
//   read_corpus <corpus file> <output file>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <string>

#include "check/date_reader.h"
#include "tests/crosscheck/reading_case.h"
#include "tests/support/fixed_year.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: read_corpus <corpus file> <output file>\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string corpus((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Binary: a Windows build would otherwise write CR LF.
  std::ofstream out(argv[2], std::ios::binary);
  if (!in || !out) {
    std::fprintf(stderr, "read_corpus: cannot read %s or write %s\n", argv[1], argv[2]);
    return 2;
  }

  std::size_t number = 0;
  for (const std::string_view lines : SplitCases(corpus)) {
    const ReadingCase readingCase = ParseReadingCase(lines);
    FixedYear year(readingCase.year);
    DateValue value = 0;
    out << ++number;
    if (TryTextToDateTime(year, readingCase.records, readingCase.text, value)) {
      std::uint64_t bits;
      std::memcpy(&bits, &value, sizeof bits);
      out << " ok " << std::hex << std::setw(16) << std::setfill('0') << bits << std::dec;
    } else {
      out << " fail";
    }
    out << '\n';
  }
  return out ? 0 : 1;
}
