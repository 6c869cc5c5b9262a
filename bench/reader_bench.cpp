// The date-time reader against the readers a C++ programmer would reach for
// first, on the same text in the same run.
#include <benchmark/benchmark.h>

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>
#include <string>

#include "check/date_check.h"
#include "check/date_reader.h"
#include "platform/platform.h"
#include "settings/regional_settings.h"

namespace {

const std::string kDate = "2017/01/01";
const std::string kDateTimeWithMark = "2017/01/01 10:30 PM";

// Western settings around the given short date pattern.
TRegionalRecords WithPattern(const char* pattern) {
  TRegionalRecords records;
  TRegionalSettings& settings = records.RegionalSettings;
  settings.DatePattern = pattern;
  settings.DateSep = '/';
  settings.TimeSep = ':';
  settings.DecimalSep = '.';
  settings.AmText = "AM";
  settings.PmText = "PM";
  return records;
}

void ReadUnder(benchmark::State& state, const char* pattern, const std::string& text, bool reads) {
  platform::Platform& system = platform::System();
  const TRegionalRecords records = WithPattern(pattern);
  DateValue value = 0;
  if (TryTextToDateTime(system, records, text, value) != reads)
    state.SkipWithError("unexpected outcome");
  for (auto _ : state) {
    bool ok = TryTextToDateTime(system, records, text, value);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(value);
  }
}

void ReaderYearFirst(benchmark::State& state) { ReadUnder(state, "yyyy/MM/dd", kDate, true); }
// Fails as a date and again as a time: the full cost of a refusal.
void ReaderDayFirst(benchmark::State& state) { ReadUnder(state, "dd/MM/yyyy", kDate, false); }
void ReaderDateTimeWithMark(benchmark::State& state) {
  ReadUnder(state, "yyyy/MM/dd", kDateTimeWithMark, true);
}

void CheckUnder(benchmark::State& state, const char* pattern, DialogKind expected) {
  platform::Platform& system = platform::System();
  const TRegionalRecords records = WithPattern(pattern);
  if (CheckDateFormat(system, records).kind != expected) state.SkipWithError("unexpected outcome");
  for (auto _ : state) benchmark::DoNotOptimize(CheckDateFormat(system, records));
}

void CheckYearFirst(benchmark::State& state) {
  CheckUnder(state, "yyyy/MM/dd", DialogKind::Information);
}
// The refusal travels as an exception from TextToDateTime to the check.
void CheckDayFirst(benchmark::State& state) { CheckUnder(state, "dd/MM/yyyy", DialogKind::Error); }

void PeerStrptime(benchmark::State& state) {
  for (auto _ : state) {
    std::tm tm{};
    const char* end = strptime(kDate.c_str(), "%Y/%m/%d", &tm);
    benchmark::DoNotOptimize(end);
    benchmark::DoNotOptimize(tm);
  }
}

// As it is usually written: a stream over the text, imbued with the classic locale.
void PeerGetTime(benchmark::State& state) {
  for (auto _ : state) {
    std::tm tm{};
    std::istringstream in(kDate);
    in.imbue(std::locale::classic());
    in >> std::get_time(&tm, "%Y/%m/%d");
    benchmark::DoNotOptimize(in.fail());
    benchmark::DoNotOptimize(tm);
  }
}

}  // namespace

BENCHMARK(ReaderYearFirst);
BENCHMARK(ReaderDayFirst);
BENCHMARK(ReaderDateTimeWithMark);
BENCHMARK(CheckYearFirst);
BENCHMARK(CheckDayFirst);
BENCHMARK(PeerStrptime);
BENCHMARK(PeerGetTime);

BENCHMARK_MAIN();
