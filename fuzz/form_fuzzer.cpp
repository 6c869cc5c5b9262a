// The form description under any text, read as the main window's. Beyond
// not crashing, a description either gives a form whose every control is a
// published field, or fails with a description error naming a line of the
// text; and reading it twice gives the same answer.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "ui/model/form_model.h"

namespace {

constexpr PublishedName kNames[] = {
    {"Label1", PublishedKind::Label},
    {"Button1", PublishedKind::Button},
    {"Button1Click", PublishedKind::Handler},
};

// What one reading gives: the control names of the form, or the message.
std::string Outcome(std::string_view text) {
  try {
    const FormModel form = ReadFormModel(text, "TForm1", kNames);
    std::string names;
    for (const ControlModel& control : form.controls) {
      const bool published =
          std::any_of(std::begin(kNames), std::end(kNames), [&](const PublishedName& name) {
            return name.name == control.name && name.kind != PublishedKind::Handler;
          });
      FuzzCheck(published, "every control is a published field");
      names += control.name + ' ';
    }
    return names;
  } catch (const EFormDescriptionError& e) {
    return "error " + e.Message();
  }
}

// The number of the line after the last, 1 for an empty text.
long LineCount(std::string_view text) {
  return static_cast<long>(std::count(text.begin(), text.end(), '\n')) + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string outcome = Outcome(text);
  FuzzCheck(Outcome(text) == outcome, "the same answer twice");
  constexpr std::string_view kPrefix = "error Form description, line ";
  if (outcome.starts_with("error ")) {
    FuzzCheck(outcome.starts_with(kPrefix), "an error names the description's line");
    const long line = std::stol(outcome.substr(kPrefix.size()));
    FuzzCheck(line >= 1 && line <= LineCount(text), "the named line is in the text");
  }
  return 0;
}
