#include "dfcheck/core/saved_copy.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string_view>

#include "base/ascii.h"
#include "base/hex.h"
#include "dfcheck/core/sha256.h"

namespace dfcheck {
namespace {

constexpr std::string_view kMarkName = "Complete";
constexpr std::string_view kLocaleName = "LocaleName";
constexpr std::string_view kBefore = "Before.";
constexpr std::string_view kAfter = "After.";
constexpr std::string_view kFixed = "Fixed";
constexpr std::string_view kRestoring = "Restoring";
constexpr std::string_view kLegacyAbsent = "Absent";
constexpr std::string_view kLegacyMark = "1";

// Registry value names ignore case, so names are folded before they are compared or used as map
// keys.
std::string Folded(std::string_view name) {
  std::string folded(name);
  std::transform(folded.begin(), folded.end(), folded.begin(), FoldCase);
  return folded;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) { return Folded(a) == Folded(b); }

bool IsMarkName(std::string_view name) { return SameName(name, kMarkName); }

namespace {

std::optional<UserItem> ItemNamed(std::string_view name) {
  for (const UserItem item : kAllItems)
    if (SameName(ValueName(item), name)) return item;
  return std::nullopt;
}

// A generation's number as dfcheck writes it: decimal digits without a
// leading zero, that fit an unsigned.
std::optional<unsigned> GenerationOf(std::string_view digits) {
  if (digits.empty() || digits.size() > 10 || digits[0] == '0') return std::nullopt;
  std::uint64_t generation = 0;
  for (const char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    generation = generation * 10 + static_cast<unsigned>(c - '0');
  }
  if (generation > UINT32_MAX) return std::nullopt;
  return static_cast<unsigned>(generation);
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// "12.Before.sShortDate" -> 12; a name of a generation's value that is not
// written as dfcheck writes it ("012.Fixed") -> malformed; nothing for a
// name that dfcheck does not give a generation's value.
struct GenerationName {
  std::optional<unsigned> generation;  // nothing: malformed
};
std::optional<GenerationName> SplitGenerationName(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos || !AllDigits(name.substr(0, dot))) return std::nullopt;
  const std::string_view rest = name.substr(dot + 1);
  const bool known =
      SameName(rest, kLocaleName) || SameName(rest, kFixed) || SameName(rest, kRestoring) ||
      (Folded(rest).starts_with(Folded(kBefore)) && ItemNamed(rest.substr(kBefore.size()))) ||
      (Folded(rest).starts_with(Folded(kAfter)) && ItemNamed(rest.substr(kAfter.size())));
  if (!known) return std::nullopt;
  return GenerationName{GenerationOf(name.substr(0, dot))};
}

std::string GenerationPrefix(unsigned generation) { return std::to_string(generation) + "."; }

// What the mark's digest covers: each value of the generation by its folded
// name, in order, with the length and bytes of its data.
std::string Digest(const std::map<std::string, RegistryData>& generation) {
  // The NUL after the name and the length before the data fix where each part ends, so bytes moved
  // from one value to its neighbour change the digest. The map keeps the names sorted, so the
  // order in which values were added does not matter. Changing this layout would make copies
  // already stored fail their mark.
  std::string covered;
  for (const auto& [folded, data] : generation) {
    covered += folded;
    covered += '\0';
    // The length goes in as four bytes, lowest first: 6 becomes 06 00 00 00.
    for (int shift = 0; shift < 32; shift += 8)
      covered += static_cast<char>(data.bytes.size() >> shift);
    covered += data.bytes;
  }
  std::string hex;
  for (const std::uint8_t byte : Sha256(covered)) hex += Hex(byte, 2);
  return hex;
}

std::string MarkText(unsigned generation, const std::map<std::string, RegistryData>& values) {
  return std::to_string(generation) + " " + Digest(values);
}

// "12 <64 hex digits>" -> 12.
std::optional<unsigned> MarkedGeneration(std::string_view mark) {
  const std::size_t space = mark.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  return GenerationOf(mark.substr(0, space));
}

// Works on its own copy of the reading, so the own and foreign names gathered so far stay in the
// result beside the fault.
CopyReading Invalid(CopyReading reading, CopyFault::Kind kind, std::string name) {
  reading.state = CopyReading::State::Invalid;
  reading.fault = {kind, std::move(name)};
  return reading;
}

// The generation's values by their names without the generation, folded.
SavedCopy CopyOf(const std::map<std::string, RegistryData>& generation, unsigned number) {
  const std::string prefix = Folded(GenerationPrefix(number));
  const auto find = [&](std::string_view rest) -> StoredValue {
    const auto found = generation.find(prefix + Folded(rest));
    if (found == generation.end()) return std::nullopt;
    return found->second;
  };
  SavedCopy copy;
  copy.localeName = find(kLocaleName);
  for (const UserItem item : kAllItems)
    copy.before[item] = find(std::string(kBefore) + std::string(ValueName(item)));
  StoredValues after;
  bool recorded = false;
  for (const UserItem item : kAllItems) {
    after[item] = find(std::string(kAfter) + std::string(ValueName(item)));
    recorded = recorded || after[item];
  }
  const bool fixed = find(kFixed).has_value();
  if (recorded || fixed) copy.after = after;
  copy.planned = recorded && !fixed;
  if (const StoredValue restoring = find(kRestoring)) {
    const std::string names = TextOfData(*restoring);
    for (const Unit unit : kAllUnits)
      if (names.find(ValueName(ItemsOf(unit).front())) != std::string::npos)
        copy.restoring.push_back(unit);
  }
  return copy;
}

}  // namespace

CopyReading ReadCopy(const KeyValues& key) {
  CopyReading reading;
  if (!key.exists) return reading;
  const std::optional<RegistryData>* mark = nullptr;
  std::string markName;
  std::map<unsigned, std::vector<std::string>> generations;  // stored names of each
  std::string malformed;
  for (const auto& [name, data] : key.values) {
    if (SameName(name, kMarkName)) {
      mark = &data, markName = name;
      reading.own.push_back(name);
    } else if (const auto split = SplitGenerationName(name)) {
      if (split->generation) {
        generations[*split->generation].push_back(name);
        reading.generations.insert(*split->generation);
        reading.generation = std::max(reading.generation, *split->generation);
      } else if (malformed.empty()) {
        malformed = name;
      }
      reading.own.push_back(name);
    } else {
      reading.foreign.push_back(name);
    }
  }
  reading.foreignSubkeys = key.hasSubkeys;

  if (mark == nullptr) {
    if (!reading.foreign.empty() || reading.foreignSubkeys)
      reading.state = CopyReading::State::Foreign;
    else if (!reading.own.empty())
      reading.state = CopyReading::State::Unfinished;
    return reading;
  }
  if (!*mark) return Invalid(reading, CopyFault::Kind::NotText, markName);
  // Read as absent, it would be put back as absent.
  if (!malformed.empty()) return Invalid(reading, CopyFault::Kind::NameMalformed, malformed);
  const std::string markText = TextOfData(**mark);
  const std::optional<unsigned> number = MarkedGeneration(markText);
  if (!number) return Invalid(reading, CopyFault::Kind::MarkMalformed, markName);
  std::map<std::string, RegistryData> generation;
  for (const std::string& name : generations[*number]) {
    const std::optional<RegistryData>& data = key.values.at(name);
    if (!data) return Invalid(reading, CopyFault::Kind::NotText, name);
    generation[Folded(name)] = *data;
  }
  if (markText != MarkText(*number, generation))
    return Invalid(reading, CopyFault::Kind::MarkMismatch, markName);
  reading.state = CopyReading::State::Whole;
  reading.generation = *number;
  reading.copy = CopyOf(generation, *number);
  return reading;
}

// Here the values bear the plain names of the items, and a list names those that were not stored.
// Without a mark the reading keeps its initial state and names no values at all.
CopyReading ReadLegacyCopy(const KeyValues& key) {
  CopyReading reading;
  const auto find = [&key](std::string_view wanted) {
    return std::find_if(key.values.begin(), key.values.end(),
                        [wanted](const auto& value) { return SameName(value.first, wanted); });
  };
  const auto mark = find(kMarkName);
  if (!key.exists || mark == key.values.end()) return reading;
  reading.own.push_back(mark->first);
  // An empty optional also differs from the expected data, so a mark that is not text is refused
  // here too.
  if (mark->second != DataOfText(kLegacyMark))
    return Invalid(reading, CopyFault::Kind::LegacyMarkNotOne, mark->first);

  std::set<UserItem> absent;
  if (const auto list = find(kLegacyAbsent); list != key.values.end()) {
    reading.own.push_back(list->first);
    if (!list->second) return Invalid(reading, CopyFault::Kind::NotText, list->first);
    const std::string names = TextOfData(*list->second);
    for (std::size_t start = 0; start < names.size();) {
      // The last name has no space after it, so the end is held to the size; start then passes the
      // size and the loop stops. A space at the very end adds no empty name.
      const std::size_t end = std::min(names.find(' ', start), names.size());
      const auto item = ItemNamed(std::string_view(names).substr(start, end - start));
      if (!item) return Invalid(reading, CopyFault::Kind::LegacyAbsentUnknown, list->first);
      absent.insert(*item);
      start = end + 1;
    }
  }
  for (const UserItem item : kAllItems) {
    const auto found = find(ValueName(item));
    const bool saved = found != key.values.end();
    const std::string name = saved ? found->first : std::string(ValueName(item));
    // Each item must be either saved or listed as absent. Equal answers are the two faults: true
    // and true is both at once, false and false is neither.
    if (saved == (absent.count(item) != 0))
      return Invalid(reading,
                     saved ? CopyFault::Kind::LegacySavedAndAbsent : CopyFault::Kind::LegacyNeither,
                     name);
    if (!saved) {
      reading.copy.before[item] = std::nullopt;
      continue;
    }
    reading.own.push_back(name);
    if (!found->second) return Invalid(reading, CopyFault::Kind::NotText, name);
    reading.copy.before[item] = *found->second;
  }
  reading.state = CopyReading::State::Whole;
  return reading;
}

unsigned NextGeneration(const CopyReading& reading, unsigned after) {
  unsigned next = after;
  do next = next >= kLastGeneration ? 1 : next + 1;
  while (reading.generations.count(next) != 0);
  return next;
}

std::vector<std::pair<std::string, RegistryData>> CopyValues(const SavedCopy& copy,
                                                             unsigned generation) {
  const std::string prefix = GenerationPrefix(generation);
  std::vector<std::pair<std::string, RegistryData>> values;
  const auto add = [&](std::string_view rest, const StoredValue& data) {
    if (data) values.emplace_back(prefix + std::string(rest), *data);
  };
  add(kLocaleName, copy.localeName);
  for (const auto& [item, data] : copy.before)
    add(std::string(kBefore) + std::string(ValueName(item)), data);
  if (copy.after) {
    for (const auto& [item, data] : *copy.after)
      add(std::string(kAfter) + std::string(ValueName(item)), data);
    if (!copy.planned) add(kFixed, DataOfText("1"));
  }
  std::string restoring;
  for (const Unit unit : copy.restoring)
    restoring += (restoring.empty() ? "" : " ") + std::string(ValueName(ItemsOf(unit).front()));
  if (!restoring.empty()) add(kRestoring, DataOfText(restoring));
  std::map<std::string, RegistryData> covered;
  for (const auto& [name, data] : values) covered[Folded(name)] = data;
  values.emplace_back(std::string(kMarkName), DataOfText(MarkText(generation, covered)));
  return values;
}

}  // namespace dfcheck
