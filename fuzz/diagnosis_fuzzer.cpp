// dfcheck's diagnosis and report against a locale whose answers come from the
// input (a load case, fuzz/load_case.h), the locale's texts passed on as raw
// bytes. Beyond not crashing: the diagnosis leaves the locale as the load
// found it, an Error always comes with a suggestion that loads as
// Information (strictly: as the text's own day), no line of the report
// holds a control character, and the JSON is one line of printable ASCII.
#include <cstdint>
#include <string>
#include <string_view>

#include "dfcheck/core/action_report.h"
#include "dfcheck/core/diagnosis.h"
#include "dfcheck/core/report.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/load_case.h"
#include "settings/settings_load.h"
#include "tests/dfcheck/fake_host.h"

namespace {

bool IsYearFirstPattern(const std::string& pattern) {
  return pattern == "yyyy/MM/dd" || pattern.find_first_not_of("yMd/") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FakeLocale locale;
  ParseLoadInput(data, size, locale);
  const TRegionalRecords loaded = RecordsLoadedFrom(locale);
  const dfcheck::Diagnosis diagnosis = dfcheck::Diagnose(locale, loaded, false);
  FuzzCheck(RecordsLoadedFrom(locale) == loaded, "the diagnosis leaves the locale as it was");
  FuzzCheck(diagnosis.outcome.kind == CheckDateFormat(locale, loaded).kind,
            "the outcome is the check's");
  if (diagnosis.outcome.kind == DialogKind::Error) {
    FuzzCheck(diagnosis.suggestion.has_value(), "an Error comes with a suggestion");
    FuzzCheck(diagnosis.suggestion->verified, "the suggestion loads as Information");
    if (diagnosis.suggestion->shortDate)
      FuzzCheck(IsYearFirstPattern(*diagnosis.suggestion->shortDate),
                "the suggested pattern is year, month and day joined by /");
  }

  const dfcheck::Diagnosis strict = dfcheck::Diagnose(locale, loaded, true);
  FuzzCheck(RecordsLoadedFrom(locale) == loaded,
            "the strict diagnosis leaves the locale as it was");
  FuzzCheck(strict.outcome.kind == diagnosis.outcome.kind && strict.readsAs == diagnosis.readsAs,
            "strictness changes neither the outcome nor the day read");
  if (dfcheck::Passes(strict))
    FuzzCheck(strict.readsAs == kCheckedTextDay, "strictly, only the text's own day passes");
  else
    FuzzCheck(strict.suggestion && strict.suggestion->verified,
              "strictly, a failure comes with a suggestion that loads as the text's own day");

  FakeHost host(locale);
  const dfcheck::CheckReport report{diagnosis, dfcheck::ValuesOf(diagnosis, host, host)};
  for (const dfcheck::Language language :
       {dfcheck::Language::English, dfcheck::Language::TraditionalChinese})
    for (const std::string& line : dfcheck::ReportLines(report, language))
      for (const char byte : line)
        FuzzCheck(static_cast<unsigned char>(byte) >= 0x20 && byte != 0x7F,
                  "no control character in a line of the report");
  for (const char byte :
       dfcheck::JsonReport(dfcheck::ActionRecord{}, dfcheck::DiagnosisJsonMembers(report)))
    FuzzCheck(byte >= 0x20 && byte < 0x7F, "the JSON is printable ASCII");
  return 0;
}
