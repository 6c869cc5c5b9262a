#include "dfcheck/core/action_report.h"

#include <optional>

#include "dfcheck/core/json_writer.h"
#include "dfcheck/core/quoted.h"
#include "dfcheck/core/registry_paths.h"
#include "dfcheck/core/words.h"

namespace dfcheck {
namespace {

// An argument as an error names it: enough to know it, however long.
constexpr std::size_t kShownArgumentLength = 100;
// Foreign names that a refusal lists; the rest are counted.
constexpr std::size_t kShownForeignNames = 10;

std::string CopyText(SavedPlace place) { return UserKeyText(CopyKey(place)); }

// A setting as Windows names it, with the registry's name in parentheses.
std::string SettingName(const Words& words, UserItem item) {
  switch (item) {
    case UserItem::ShortDate: break;
    case UserItem::CalendarType: return words.Say<Text::SettingCalendar>();
    case UserItem::DateSep: return words.Say<Text::SettingDateSep>();
    case UserItem::DateOrder: return words.Say<Text::SettingDateOrder>();
  }
  return words.Say<Text::SettingShortDate>();
}

// The setting of a registry value's name; the name quoted where it is none of them.
std::string SettingNamed(const Words& words, const std::string& name) {
  for (const UserItem item : kAllItems)
    if (ValueName(item) == name) return SettingName(words, item);
  if (name == "LocaleName") return words.Say<Text::SettingFormat>();
  return Quoted(name);
}

// A stored value as Windows shows it: the calendar by its name, the order
// by its fields, each with the number stored; any other text quoted.
std::string Shown(const Words& words, UserItem item, const std::optional<std::string>& value) {
  if (!value) return words.Say<Text::NotStored>();
  const Hole<"number"> number{*value};
  if (item == UserItem::CalendarType)
    for (int type = 1; type <= 23; ++type)
      if (IsKnownCalendar(type) && *value == std::to_string(type)) return words.Calendar(type);
  if (item == UserItem::DateOrder) {
    if (*value == "0")
      return words.Say<Text::Numbered>(Hole<"name">{words.Say<Text::OrderMonthFirst>()}, number);
    if (*value == "1")
      return words.Say<Text::Numbered>(Hole<"name">{words.Say<Text::OrderDayFirst>()}, number);
    if (*value == "2")
      return words.Say<Text::Numbered>(Hole<"name">{words.Say<Text::OrderYearFirst>()}, number);
  }
  return Quoted(*value);
}

std::string ChangeText(const Words& words, const Change& change) {
  return words.Say<Text::Change>(Hole<"setting">{SettingName(words, change.item)},
                                 Hole<"from">{Shown(words, change.item, change.from)},
                                 Hole<"to">{Shown(words, change.item, change.to)});
}

std::string Restored(const Words& words, const Change& change) {
  if (!change.to)
    return words.Say<Text::Removed>(Hole<"setting">{SettingName(words, change.item)},
                                    Hole<"value">{Shown(words, change.item, change.from)});
  return words.Say<Text::Restored>(Hole<"change">{ChangeText(words, change)});
}

// What the undo found in the copy: each value before the fix, and what the
// fix left where it differs.
std::string FoundText(const Words& words, const SavedCopy& copy) {
  std::string head;
  if (!copy.localeName)
    head = words.Say<Text::FoundLegacyCopy>(Hole<"key">{CopyText(SavedPlace::LegacyCopy)});
  else
    head = words.Say<Text::FoundCopy>(Hole<"key">{CopyText(SavedPlace::Copy)},
                                      Hole<"format">{Quoted(TextOfData(*copy.localeName))});
  if (copy.localeName && (!copy.after || copy.planned))
    head = words.Say<Text::FoundPendingCopy>(Hole<"found">{head});
  std::vector<std::string> values;
  for (const UserItem item : kAllItems) {
    const auto before = ShownValue(copy.before.at(item));
    const auto after = copy.after ? ShownValue(copy.after->at(item)) : before;
    values.push_back(after == before
                         ? words.Say<Text::Value>(Hole<"setting">{SettingName(words, item)},
                                                  Hole<"value">{Shown(words, item, before)})
                         : words.Say<Text::FoundChanged>(Hole<"setting">{SettingName(words, item)},
                                                         Hole<"before">{Shown(words, item, before)},
                                                         Hole<"after">{Shown(words, item, after)}));
  }
  return words.Say<Text::FoundList>(Hole<"found">{head},
                                    Hole<"values">{words.Joined(values, Text::FoundJoiner)});
}

void FixLines(const Words& words, const ActionRecord& record, std::vector<std::string>& lines) {
  const Hole<"key"> copy{CopyText(SavedPlace::Copy)};
  switch (record.copy) {
    case CopyChange::None: break;
    case CopyChange::Saved: lines.push_back(words.Say<Text::SavedCopy>(copy)); break;
    case CopyChange::Updated:
      for (const CopyUpdate& update : record.updates)
        lines.push_back(
            words.Say<Text::UpdatedCopy>(copy, Hole<"setting">{SettingName(words, update.item)},
                                         Hole<"now">{Shown(words, update.item, update.now)},
                                         Hole<"was">{Shown(words, update.item, update.was)}));
      break;
    case CopyChange::Replaced:
      lines.push_back(words.Say<Text::ReplacedCopy>(copy,
                                                    Hole<"then">{Quoted(record.copyLocaleThen)},
                                                    Hole<"now">{Quoted(record.copyLocaleNow)}));
      break;
    case CopyChange::ReplacedOutdated:
      lines.push_back(
          words.Say<Text::ReplacedOutdatedCopy>(Hole<"key">{CopyText(record.copyPlace)}));
      break;
  }
  for (const Change& change : record.changes)
    lines.push_back(words.Say<Text::Set>(Hole<"change">{ChangeText(words, change)}));
}

void UndoLines(const Words& words, const ActionRecord& record, std::vector<std::string>& lines) {
  const Hole<"key"> copy{CopyText(SavedPlace::Copy)};
  if (record.result == ActionResult::NothingSaved) {
    lines.push_back(words.Say<Text::NothingSaved>(copy));
    return;
  }
  if (record.result == ActionResult::UnfinishedCopy) {
    lines.push_back(words.Say<Text::UnfinishedCopy>(copy));
    return;
  }
  if (record.found) lines.push_back(FoundText(words, *record.found));
  for (const Change& change : record.changes) lines.push_back(Restored(words, change));
  for (const KeptValue& kept : record.kept) {
    const Hole<"setting"> setting{SettingName(words, kept.item)};
    const Hole<"now"> now{Shown(words, kept.item, kept.now)};
    const Hole<"before"> before{Shown(words, kept.item, kept.before)};
    if (kept.withShortDate)
      lines.push_back(words.Say<Text::KeptWithShortDate>(
          setting, now, Hole<"shortDate">{Shown(words, UserItem::ShortDate, kept.withShortDate)},
          before));
    else
      lines.push_back(words.Say<Text::Kept>(
          setting, now, Hole<"fixSet">{Shown(words, kept.item, kept.fixSet)}, before));
  }
}

std::string PutBackText(const Words& words, const Refusal& refusal) {
  const Hole<"setting"> subject{SettingNamed(words, refusal.putBackSubject)};
  const Hole<"failure"> failed{
      refusal.putBackFailure
          ? words.Say<Text::FailedValue>(
                subject, Hole<"failure">{FailureText(*refusal.putBackFailure, words.language)})
          : words.Say<Text::ValueNotReadBack>(subject)};
  switch (refusal.putBack) {
    case PutBack::NotNeeded: break;
    case PutBack::FixPutBack: return words.Say<Text::FixPutBack>();
    case PutBack::FixPutBackAndCopyRemoved: return words.Say<Text::FixPutBackAndCopyRemoved>();
    case PutBack::FixPutBackFailed:
      return words.Say<Text::FixPutBackFailed>(failed, Hole<"key">{CopyText(SavedPlace::Copy)});
    case PutBack::UndoPutBack: return words.Say<Text::UndoPutBack>();
    case PutBack::UndoPutBackFailed:
      return words.Say<Text::UndoPutBackFailed>(failed, Hole<"key">{CopyText(refusal.place)});
  }
  return words.Say<Text::PutBackNotNeeded>();
}

std::string FaultText(const Words& words, const CopyFault& fault) {
  const Hole<"name"> name{fault.name};
  switch (fault.kind) {
    case CopyFault::Kind::NotText: break;
    case CopyFault::Kind::MarkMalformed: return words.Say<Text::MarkMalformed>(name);
    case CopyFault::Kind::MarkMismatch: return words.Say<Text::MarkMismatch>(name);
    case CopyFault::Kind::NameMalformed: return words.Say<Text::NameMalformed>(name);
    case CopyFault::Kind::LegacyMarkNotOne: return words.Say<Text::LegacyMarkNotOne>(name);
    case CopyFault::Kind::LegacyAbsentUnknown: return words.Say<Text::LegacyAbsentUnknown>(name);
    case CopyFault::Kind::LegacySavedAndAbsent: return words.Say<Text::LegacySavedAndAbsent>(name);
    case CopyFault::Kind::LegacyNeither: return words.Say<Text::LegacyNeither>(name);
  }
  return words.Say<Text::ValueNotText>(name);
}

// The first names, then how many more, and the subkeys.
std::string ForeignText(const Words& words, const Refusal& refusal) {
  std::vector<std::string> names;
  for (const std::string& name : refusal.foreign) {
    if (names.size() == kShownForeignNames) break;
    names.push_back(Quoted(name));
  }
  if (refusal.foreign.size() > names.size())
    names.push_back(words.Say<Text::MoreNames>(
        Hole<"count">{std::to_string(refusal.foreign.size() - names.size())}));
  if (refusal.foreignSubkeys) names.push_back(words.Say<Text::Subkeys>());
  return words.Joined(names, Text::ListJoiner);
}

std::string RefusalText(const Words& words, const Refusal& refusal) {
  const Hole<"key"> copy{CopyText(refusal.place)};
  const Hole<"failure"> failure{FailureText(refusal.failure, words.language)};
  const Hole<"argument"> argument{Quoted(refusal.subject, kShownArgumentLength)};
  switch (refusal.kind) {
    case RefusalKind::UnknownArgument: return words.Say<Text::UnknownArgument>(argument);
    case RefusalKind::ArgumentGivenTwice: return words.Say<Text::ArgumentGivenTwice>(argument);
    case RefusalKind::ArgumentsConflict:
      return words.Say<Text::ArgumentsConflict>(Hole<"first">{refusal.subject},
                                                Hole<"second">{refusal.second});
    case RefusalKind::ForceWithoutUndo: return words.Say<Text::ForceWithoutUndo>();
    case RefusalKind::LanguageMissing: return words.Say<Text::LanguageMissing>();
    case RefusalKind::UnknownLanguage:
      return words.Say<Text::UnknownLanguage>(Hole<"language">{argument.value});
    case RefusalKind::ServiceAccount: return words.Say<Text::ServiceAccount>();
    case RefusalKind::NoProfile: return words.Say<Text::NoProfile>();
    case RefusalKind::LockBusy: return words.Say<Text::LockBusy>();
    case RefusalKind::LockFailed: return words.Say<Text::LockFailed>(failure);
    case RefusalKind::PolicyLocked: return words.Say<Text::PolicyLocked>();
    case RefusalKind::CopyUnreadable: return words.Say<Text::CopyUnreadable>(copy, failure);
    case RefusalKind::CopyInvalid:
      return words.Say<Text::CopyInvalid>(copy, Hole<"fault">{FaultText(words, refusal.fault)});
    case RefusalKind::CopyForeign:
      return words.Say<Text::CopyForeign>(copy, Hole<"names">{ForeignText(words, refusal)});
    case RefusalKind::StoredUnreadable:
      return words.Say<Text::StoredUnreadable>(
          Hole<"key">{UserKeyText(kInternationalKey)},
          Hole<"setting">{SettingNamed(words, refusal.subject)}, failure);
    case RefusalKind::LocaleChanged:
      return words.Say<Text::LocaleChanged>(copy, Hole<"then">{Quoted(refusal.then)},
                                            Hole<"now">{Quoted(refusal.now)});
    case RefusalKind::CopyOutdated: return words.Say<Text::CopyOutdated>(copy);
    case RefusalKind::SaveFailed: return words.Say<Text::SaveFailed>(copy, failure);
    case RefusalKind::CopyNotUpdated: return words.Say<Text::CopyNotUpdated>(copy, failure);
    case RefusalKind::WriteFailed:
      return words.Say<Text::WriteFailed>(Hole<"setting">{SettingNamed(words, refusal.subject)},
                                          failure, Hole<"putBack">{PutBackText(words, refusal)});
    case RefusalKind::NotReadBack:
      return words.Say<Text::NotReadBack>(Hole<"setting">{SettingNamed(words, refusal.subject)},
                                          Hole<"putBack">{PutBackText(words, refusal)});
    case RefusalKind::CopyNotRemoved:
      return words.Say<Text::CopyNotRemoved>(copy, failure,
                                             Hole<"putBack">{PutBackText(words, refusal)});
  }
  return {};
}

// A setting and its values by key: a change's from and to, a kept unit's
// value now, as the fix set it and before it; null where not stored.
struct SettingValues {
  UserItem item;
  std::vector<std::pair<std::string_view, std::optional<std::string>>> values;
};

// Writes one array member with an object per setting. Each key is written even where the value is
// not stored, so a reader finds null and not a missing member: a value that was first created has
// "from" null and its text in "to".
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
    lines.push_back(words.Say<Text::NothingToChange>());
    return lines;
  }
  if (record.kind == Action::DryRun)
    for (const Change& change : record.changes)
      lines.push_back(words.Say<Text::WouldSet>(Hole<"change">{ChangeText(words, change)}));
  if (record.kind == Action::Fix) FixLines(words, record, lines);
  if (record.kind == Action::Undo) UndoLines(words, record, lines);
  if (record.announced)
    lines.push_back(*record.announced ? words.Say<Text::Announced>()
                                      : words.Say<Text::AnnouncedLate>());
  if (record.copyRemoved)
    lines.push_back(words.Say<Text::CopyRemoved>(Hole<"key">{CopyText(record.copyPlace)}));
  for (const ActionRecord::LeftOver& left : record.leftOver) {
    std::vector<std::string> names;
    for (const std::string& name : left.names) names.push_back(Quoted(name));
    lines.push_back(words.Say<Text::CopyLeftOver>(
        Hole<"key">{CopyText(left.place)}, Hole<"names">{words.Joined(names, Text::ListJoiner)}));
  }
  // After a fix that changed something, the way back.
  if (record.kind == Action::Fix && record.applied) lines.push_back(words.Say<Text::HowToUndo>());
  if (record.unconfirmed)
    lines.push_back(
        words.Say<Text::Unconfirmed>(Hole<"failure">{FailureText(*record.unconfirmed, language)}));
  return lines;
}

// Wraps the language in Words for the overload in the unnamed namespace; the two are told apart by
// the order of their parameters.
std::string RefusalText(const Refusal& refusal, Language language) {
  return RefusalText(Words{language}, refusal);
}

std::string FailureText(const SystemError& failure, Language language) {
  switch (failure.kind) {
    case SystemError::Kind::Words: break;
    case SystemError::Kind::NotText: return Say<Text::NotText>(language);
    case SystemError::Kind::AccountUnknown: return Say<Text::AccountUnknown>(language);
    case SystemError::Kind::TimedOut:
      return Say<Text::TimedOut>(language, Hole<"seconds">{std::to_string(failure.number)});
    case SystemError::Kind::BadReport: return Say<Text::BadReport>(language);
    case SystemError::Kind::Exited:
      return Say<Text::Exited>(language, Hole<"code">{std::to_string(failure.number)});
    case SystemError::Kind::NotReadBack:
      return Say<Text::ValueNotReadBack>(language, Hole<"setting">{failure.words});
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
