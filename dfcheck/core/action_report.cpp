#include "dfcheck/core/action_report.h"

#include <optional>

#include "dfcheck/core/json_writer.h"
#include "dfcheck/core/quoted.h"
#include "dfcheck/core/registry_paths.h"

namespace dfcheck {
namespace {

// An argument as an error names it: enough to know it, however long.
constexpr std::size_t kShownArgumentLength = 100;
// Foreign names that a refusal lists; the rest are counted.
constexpr std::size_t kShownForeignNames = 10;

std::string Name(UserItem item) { return std::string(ValueName(item)); }
std::string CopyText(SavedPlace place) { return UserKeyText(CopyKey(place)); }

// The words of one language.
struct Words {
  Language language;

  std::string Say(Text text, std::initializer_list<std::string_view> values = {}) const {
    return dfcheck::Say(language, text, values);
  }
  std::string Shown(const std::optional<std::string>& value) const {
    return value ? Quoted(*value) : Say(Text::NotStored);
  }
  std::string Change(const dfcheck::Change& change) const {
    return Say(Text::Change, {Name(change.item), Shown(change.from), Shown(change.to)});
  }
};

std::string Restored(const Words& words, const Change& change) {
  if (!change.to) return words.Say(Text::Removed, {Name(change.item), words.Shown(change.from)});
  return words.Say(Text::Restored, {words.Change(change)});
}

// What the undo found in the copy: each value before the fix, and what the
// fix left where it differs.
std::string FoundText(const Words& words, const SavedCopy& copy) {
  std::string head;
  if (!copy.localeName)
    head = words.Say(Text::FoundLegacyCopy, {CopyText(SavedPlace::LegacyCopy)});
  else
    head = words.Say(Text::FoundCopy,
                     {CopyText(SavedPlace::Copy), Quoted(TextOfData(*copy.localeName))});
  if (copy.localeName && !copy.after) head = words.Say(Text::FoundPendingCopy, {head});
  std::string list;
  for (const UserItem item : kAllItems) {
    if (!list.empty()) list += TextOf(words.language, Text::ListJoiner);
    const auto before = ShownValue(copy.before.at(item));
    const auto after = copy.after ? ShownValue(copy.after->at(item)) : before;
    list += after == before ? words.Say(Text::Value, {Name(item), words.Shown(before)})
                            : words.Change({item, before, after});
  }
  return words.Say(Text::FoundList, {head, list});
}

void FixLines(const Words& words, const ActionRecord& record, std::vector<std::string>& lines) {
  const std::string copy = CopyText(SavedPlace::Copy);
  switch (record.copy) {
    case CopyChange::None: break;
    case CopyChange::Saved: lines.push_back(words.Say(Text::SavedCopy, {copy})); break;
    case CopyChange::Updated:
      for (const CopyUpdate& update : record.updates)
        lines.push_back(
            words.Say(Text::UpdatedCopy,
                      {copy, Name(update.item), words.Shown(update.now), words.Shown(update.was)}));
      break;
    case CopyChange::Replaced:
      lines.push_back(words.Say(
          Text::ReplacedCopy, {copy, Quoted(record.copyLocaleThen), Quoted(record.copyLocaleNow)}));
      break;
    case CopyChange::ReplacedOutdated:
      lines.push_back(words.Say(Text::ReplacedOutdatedCopy, {CopyText(record.copyPlace)}));
      break;
  }
  for (const Change& change : record.changes)
    lines.push_back(words.Say(Text::Set, {words.Change(change)}));
}

void UndoLines(const Words& words, const ActionRecord& record, std::vector<std::string>& lines) {
  const std::string copy = CopyText(SavedPlace::Copy);
  if (record.result == ActionResult::NothingSaved) {
    lines.push_back(words.Say(Text::NothingSaved, {copy}));
    return;
  }
  if (record.result == ActionResult::UnfinishedCopy) {
    lines.push_back(words.Say(Text::UnfinishedCopy, {copy}));
    return;
  }
  if (record.found) lines.push_back(FoundText(words, *record.found));
  for (const Change& change : record.changes) lines.push_back(Restored(words, change));
  for (const KeptValue& kept : record.kept) {
    if (kept.withShortDate) {
      lines.push_back(words.Say(Text::KeptWithShortDate,
                                {Name(kept.item), words.Shown(kept.now),
                                 words.Shown(kept.withShortDate), words.Shown(kept.before)}));
      continue;
    }
    lines.push_back(words.Say(Text::Kept, {Name(kept.item), words.Shown(kept.now),
                                           words.Shown(kept.fixSet), words.Shown(kept.before)}));
  }
}

std::string PutBackText(const Words& words, const Refusal& refusal) {
  const std::string failed =
      refusal.putBackFailure
          ? words.Say(Text::FailedValue, {refusal.putBackSubject,
                                          FailureText(*refusal.putBackFailure, words.language)})
          : words.Say(Text::ValueNotReadBack, {refusal.putBackSubject});
  switch (refusal.putBack) {
    case PutBack::NotNeeded: break;
    case PutBack::FixPutBack: return words.Say(Text::FixPutBack);
    case PutBack::FixPutBackAndCopyRemoved: return words.Say(Text::FixPutBackAndCopyRemoved);
    case PutBack::FixPutBackFailed:
      return words.Say(Text::FixPutBackFailed, {failed, CopyText(SavedPlace::Copy)});
    case PutBack::UndoPutBack: return words.Say(Text::UndoPutBack);
    case PutBack::UndoPutBackFailed: return words.Say(Text::UndoPutBackFailed, {failed});
  }
  return words.Say(Text::PutBackNotNeeded);
}

Text FaultText(CopyFault::Kind kind) {
  switch (kind) {
    case CopyFault::Kind::NotText: break;
    case CopyFault::Kind::MarkMalformed: return Text::MarkMalformed;
    case CopyFault::Kind::MarkMismatch: return Text::MarkMismatch;
    case CopyFault::Kind::NameMalformed: return Text::NameMalformed;
    case CopyFault::Kind::LegacyMarkNotOne: return Text::LegacyMarkNotOne;
    case CopyFault::Kind::LegacyAbsentUnknown: return Text::LegacyAbsentUnknown;
    case CopyFault::Kind::LegacySavedAndAbsent: return Text::LegacySavedAndAbsent;
    case CopyFault::Kind::LegacyNeither: return Text::LegacyNeither;
  }
  return Text::ValueNotText;
}

// The first names, then how many more, and the subkeys.
std::string ForeignText(const Words& words, const Refusal& refusal) {
  std::vector<std::string> parts;
  for (const std::string& name : refusal.foreign) {
    if (parts.size() == kShownForeignNames) break;
    parts.push_back(Quoted(name));
  }
  if (refusal.foreign.size() > parts.size())
    parts.push_back(
        words.Say(Text::MoreNames, {std::to_string(refusal.foreign.size() - parts.size())}));
  if (refusal.foreignSubkeys) parts.push_back(words.Say(Text::Subkeys));
  std::string list;
  for (const std::string& part : parts)
    list += (list.empty() ? "" : std::string(TextOf(words.language, Text::ListJoiner))) + part;
  return list;
}

std::string RefusalText(const Words& words, const Refusal& refusal) {
  const std::string copy = CopyText(refusal.place);
  const std::string failure = FailureText(refusal.failure, words.language);
  switch (refusal.kind) {
    case RefusalKind::UnknownArgument:
      return words.Say(Text::UnknownArgument, {Quoted(refusal.subject, kShownArgumentLength)});
    case RefusalKind::ArgumentGivenTwice:
      return words.Say(Text::ArgumentGivenTwice, {Quoted(refusal.subject, kShownArgumentLength)});
    case RefusalKind::ArgumentsConflict: return words.Say(Text::ArgumentsConflict);
    case RefusalKind::UnknownLanguage:
      return words.Say(Text::UnknownLanguage, {Quoted(refusal.subject, kShownArgumentLength)});
    case RefusalKind::ServiceAccount: return words.Say(Text::ServiceAccount);
    case RefusalKind::NoProfile: return words.Say(Text::NoProfile);
    case RefusalKind::LockBusy: return words.Say(Text::LockBusy);
    case RefusalKind::LockFailed: return words.Say(Text::LockFailed, {failure});
    case RefusalKind::PolicyLocked: return words.Say(Text::PolicyLocked);
    case RefusalKind::CopyUnreadable: return words.Say(Text::CopyUnreadable, {copy, failure});
    case RefusalKind::CopyInvalid:
      return words.Say(Text::CopyInvalid,
                       {copy, words.Say(FaultText(refusal.fault.kind), {refusal.fault.name})});
    case RefusalKind::CopyForeign:
      return words.Say(Text::CopyForeign, {copy, ForeignText(words, refusal)});
    case RefusalKind::StoredUnreadable:
      return words.Say(Text::StoredUnreadable,
                       {UserKeyText(kInternationalKey), refusal.subject, failure});
    case RefusalKind::LocaleChanged:
      return words.Say(Text::LocaleChanged, {copy, Quoted(refusal.then), Quoted(refusal.now)});
    case RefusalKind::CopyOutdated: return words.Say(Text::CopyOutdated, {copy});
    case RefusalKind::SaveFailed: return words.Say(Text::SaveFailed, {copy, failure});
    case RefusalKind::CopyNotUpdated: return words.Say(Text::CopyNotUpdated, {copy, failure});
    case RefusalKind::WriteFailed:
      return words.Say(Text::WriteFailed, {refusal.subject, failure, PutBackText(words, refusal)});
    case RefusalKind::NotReadBack:
      return words.Say(Text::NotReadBack, {refusal.subject, PutBackText(words, refusal)});
    case RefusalKind::CopyNotRemoved:
      return words.Say(Text::CopyNotRemoved, {copy, failure, PutBackText(words, refusal)});
  }
  return {};
}

// A setting and its values by key: a change's from and to, a kept unit's
// value now, as the fix set it and before it; null where not stored.
struct SettingValues {
  UserItem item;
  std::vector<std::pair<std::string_view, std::optional<std::string>>> values;
};

void SettingsArray(JsonWriter& json, std::string_view key,
                   const std::vector<SettingValues>& settings) {
  json.Key(key);
  json.BeginArray();
  for (const SettingValues& setting : settings) {
    json.BeginObject();
    json.StringMember("setting", ValueName(setting.item));
    for (const auto& [name, text] : setting.values) {
      json.Key(name);
      if (text)
        json.String(*text);
      else
        json.Null();
    }
    json.EndObject();
  }
  json.EndArray();
}

}  // namespace

std::vector<std::string> ActionLines(const ActionRecord& record, Language language) {
  const Words words{language};
  std::vector<std::string> lines;
  if (record.kind == Action::Check) return lines;
  if (record.result == ActionResult::NothingToChange) {
    FixLines(words, record, lines);  // the user's choices recorded in the copy, if any
    lines.push_back(words.Say(Text::NothingToChange));
    return lines;
  }
  if (record.kind == Action::DryRun)
    for (const Change& change : record.changes)
      lines.push_back(words.Say(Text::WouldSet, {words.Change(change)}));
  if (record.kind == Action::Fix) FixLines(words, record, lines);
  if (record.kind == Action::Undo) UndoLines(words, record, lines);
  if (record.announced)
    lines.push_back(words.Say(*record.announced ? Text::Announced : Text::AnnouncedLate));
  if (record.copyRemoved)
    lines.push_back(words.Say(Text::CopyRemoved, {CopyText(record.copyPlace)}));
  if (record.unconfirmed)
    lines.push_back(words.Say(Text::Unconfirmed, {FailureText(*record.unconfirmed, language)}));
  return lines;
}

std::string RefusalText(const Refusal& refusal, Language language) {
  return RefusalText(Words{language}, refusal);
}

std::string FailureText(const SystemError& failure, Language language) {
  switch (failure.kind) {
    case SystemError::Kind::Words: break;
    case SystemError::Kind::NotText: return Say(language, Text::NotText);
    case SystemError::Kind::AccountUnknown: return Say(language, Text::AccountUnknown);
    case SystemError::Kind::TimedOut:
      return Say(language, Text::TimedOut, {std::to_string(failure.number)});
    case SystemError::Kind::BadReport: return Say(language, Text::BadReport);
    case SystemError::Kind::Exited:
      return Say(language, Text::Exited, {std::to_string(failure.number)});
  }
  return failure.words;
}

std::string JsonReport(const ActionRecord& record, std::string_view diagnosisMembers) {
  JsonWriter json;
  json.BeginObject();
  json.StringMember("action", ActionName(record.kind));
  if (record.kind != Action::Check) {
    std::vector<SettingValues> changes;
    for (const Change& change : record.changes)
      changes.push_back({change.item, {{"from", change.from}, {"to", change.to}}});
    SettingsArray(json, "changes", changes);
    if (record.kind == Action::Undo) {
      std::vector<SettingValues> kept;
      for (const KeptValue& value : record.kept)
        kept.push_back(
            {value.item,
             {{"now", value.now},
              {"fixSet", value.fixSet},
              {"before", value.before},
              {"reason", value.withShortDate ? "goesWithShortDate" : "changedSinceFix"}}});
      SettingsArray(json, "kept", kept);
    }
    json.BoolMember("applied", record.applied);
    json.Key("announced");
    if (record.announced)
      json.Bool(*record.announced);
    else
      json.Null();
    if (record.kind != Action::DryRun) json.BoolMember("confirmed", !record.unconfirmed);
  }
  json.EndObject();
  std::string text = json.Text();
  text.pop_back();  // the diagnosis's members go inside
  return text + "," + std::string(diagnosisMembers) + "}";
}

}  // namespace dfcheck
