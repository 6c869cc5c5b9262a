// A text value as the registry holds it: the REG_SZ data byte for byte, in
// UTF-16LE, with whatever follows a NUL and an odd last byte kept, so that
// a value saved and put back is the value that was there.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dfcheck {

struct RegistryData {
  std::string bytes;
  friend bool operator==(const RegistryData&, const RegistryData&) = default;
};

// A value as stored, or nothing where the value is not stored at all.
using StoredValue = std::optional<RegistryData>;

// The data the system writes for a text: its UTF-16LE units and a NUL.
//   DataOfText("ab").bytes == std::string("a\0b\0\0\0", 6)
RegistryData DataOfText(std::string_view utf8);

// The text that the data holds, as a program reading it sees it: the units
// up to the first NUL, in UTF-8 (an unpaired surrogate as U+FFFD).
std::string TextOfData(const RegistryData& data);

// The data holds a text and its NUL and nothing more, as the system writes
// it: what a locale service call can write again.
bool IsPlainText(const RegistryData& data);

// For a change report: the stored text, or nothing where not stored.
std::optional<std::string> ShownValue(const StoredValue& value);

}  // namespace dfcheck
