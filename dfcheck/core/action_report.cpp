#include "dfcheck/core/action_report.h"

#include <optional>

#include "dfcheck/core/json_writer.h"
#include "dfcheck/core/quoted.h"
#include "dfcheck/core/registry_paths.h"

namespace dfcheck {
namespace {

constexpr char kNothingChanged[] = " Nothing was changed.";

std::string Name(UserItem item) { return std::string(ValueName(item)); }

std::string Shown(const std::optional<std::string>& value) {
  return value ? Quoted(*value) : "(not stored)";
}

std::string ChangeText(const Change& change) {
  return Name(change.item) + " " + Shown(change.from) + " -> " + Shown(change.to);
}

std::string CopyText(SavedPlace place) { return UserKeyText(CopyKey(place)); }

std::string RestoredText(const Change& change) {
  if (!change.to)
    return "Removed " + Name(change.item) + " " + Shown(change.from) +
           ": it was not stored before the fix.";
  return "Restored " + ChangeText(change);
}

// What the undo found in the copy: each value before the fix, and what the
// fix left where it differs.
std::string FoundText(const SavedCopy& copy) {
  std::string text;
  if (!copy.localeName)
    text = "Found the copy that dfcheck 1.0.0 saved under " + CopyText(SavedPlace::LegacyCopy);
  else
    text = "Found the copy under " + CopyText(SavedPlace::Copy) + ", saved under " +
           Quoted(TextOfData(*copy.localeName));
  if (copy.localeName && !copy.after)
    text += ", of a fix that ended before it recorded what it set";
  text += ":";
  const char* between = " ";
  for (const UserItem item : kAllItems) {
    const auto before = ShownValue(copy.before.at(item));
    text += between + Name(item) + " " + Shown(before);
    if (copy.after) {
      const auto after = ShownValue(copy.after->at(item));
      if (after != before) text += " -> " + Shown(after);
    }
    between = ", ";
  }
  return text + ".";
}

std::string KeptText(const KeptUnit& kept) {
  return "Kept " + Name(kept.item) + " " + Shown(kept.now) +
         ": changed since the fix (the fix set " + Shown(kept.fixSet) + "; before it " +
         Shown(kept.before) + ")";
}

std::string AnnouncedText(bool announced) {
  return announced ? "Told the running programs of the change."
                   : "Told the running programs of the change; not all of them answered in time.";
}

void FixLines(const ActionRecord& record, std::vector<std::string>& lines) {
  switch (record.copy) {
    case CopyChange::None: break;
    case CopyChange::Saved:
      lines.push_back("Saved the earlier values under " + CopyText(SavedPlace::Copy) + ".");
      break;
    case CopyChange::Updated:
      for (const CopyUpdate& update : record.updates)
        lines.push_back("Updated the copy under " + CopyText(SavedPlace::Copy) + ": " +
                        Name(update.item) + " " + Shown(update.now) +
                        ", chosen since the last fix, replaces " + Shown(update.was) + ".");
      break;
    case CopyChange::Replaced:
      lines.push_back("Replaced the copy under " + CopyText(SavedPlace::Copy) + ", saved under " +
                      Quoted(record.copyLocaleThen) + ": the locale is " +
                      Quoted(record.copyLocaleNow) + " now, and its values are saved instead.");
      break;
  }
  for (const Change& change : record.changes) lines.push_back("Set " + ChangeText(change));
}

void UndoLines(const ActionRecord& record, std::vector<std::string>& lines) {
  if (record.result == ActionResult::NothingSaved) {
    lines.push_back("Nothing to undo: " + CopyText(SavedPlace::Copy) + " holds no saved values.");
    return;
  }
  if (record.result == ActionResult::UnfinishedCopy) {
    lines.push_back("Nothing to undo: what was left under " + CopyText(SavedPlace::Copy) +
                    " is no whole copy, but part of one that a fix was saving or an undo "
                    "removing when it ended, and no setting was changed after it; removed it.");
    return;
  }
  if (record.found) lines.push_back(FoundText(*record.found));
  for (const Change& change : record.changes) lines.push_back(RestoredText(change));
  for (const KeptUnit& kept : record.kept) lines.push_back(KeptText(kept));
}

std::string PutBackText(const Refusal& refusal) {
  const std::string failed =
      refusal.putBackSubject + (refusal.putBackFailure.empty() ? " did not read back as written"
                                                               : ": " + refusal.putBackFailure);
  switch (refusal.putBack) {
    case PutBack::NotNeeded: return ".";
    case PutBack::FixPutBack: return ". The earlier values are back.";
    case PutBack::FixPutBackAndCopyRemoved:
      return ". The earlier values are back, and the copy saved by this run is removed.";
    case PutBack::FixPutBackFailed:
      return "; putting the earlier values back failed too: " + failed + ". The saved copy under " +
             CopyText(SavedPlace::Copy) +
             " is kept: dfcheck --undo puts the values before the fix back.";
    case PutBack::UndoPutBack:
      return ". The values that the undo had changed are back as they were, and the saved copy "
             "is kept.";
    case PutBack::UndoPutBackFailed:
      return "; putting back the values from before the undo failed too: " + failed + ".";
  }
  return ".";
}

std::string ShownArgument(const std::string& argument) {
  constexpr std::size_t kShownArgumentLength = 100;  // enough to know it, however long
  return Quoted(argument, kShownArgumentLength);
}

const char* ActionName(ActionKind kind) {
  switch (kind) {
    case ActionKind::Check: break;
    case ActionKind::DryRun: return "dry-run";
    case ActionKind::Fix: return "fix";
    case ActionKind::Undo: return "undo";
  }
  return "check";
}

void OptionalString(JsonWriter& json, std::string_view key,
                    const std::optional<std::string>& text) {
  json.Key(key);
  if (text)
    json.String(*text);
  else
    json.Null();
}

}  // namespace

std::vector<std::string> ActionLines(const ActionRecord& record) {
  std::vector<std::string> lines;
  if (record.kind == ActionKind::Check) return lines;
  if (record.result == ActionResult::NothingToChange) {
    lines.push_back("Nothing to change: the check answers Information.");
    return lines;
  }
  if (record.kind == ActionKind::DryRun)
    for (const Change& change : record.changes) lines.push_back("Would set " + ChangeText(change));
  if (record.kind == ActionKind::Fix) FixLines(record, lines);
  if (record.kind == ActionKind::Undo) UndoLines(record, lines);
  if (record.announced) lines.push_back(AnnouncedText(*record.announced));
  if (record.copyRemoved)
    lines.push_back("Removed the saved copy under " + CopyText(SavedPlace::Copy) + ".");
  if (record.unconfirmed)
    lines.push_back("Note: could not check in a new process (" + *record.unconfirmed +
                    "), so the check below is this process's own, which may not show every "
                    "change.");
  return lines;
}

std::string RefusalText(const Refusal& refusal) {
  const std::string copy = CopyText(refusal.place);
  const std::string stored = UserKeyText(kInternationalKey);
  switch (refusal.kind) {
    case RefusalKind::UnknownArgument: return "unknown argument: " + ShownArgument(refusal.subject);
    case RefusalKind::ArgumentGivenTwice: return "given twice: " + ShownArgument(refusal.subject);
    case RefusalKind::ArgumentsConflict: return "these arguments do not go together";
    case RefusalKind::ServiceAccount:
    case RefusalKind::NoProfile:
      return std::string("the regional settings belong to each user, and ") +
             (refusal.kind == RefusalKind::ServiceAccount
                  ? "this runs as a service account"
                  : "this account's own settings are not loaded") +
             ". Run dfcheck as the signed-in user, in the user's session.";
    case RefusalKind::LockBusy:
      return "another dfcheck is changing these settings. Nothing was changed; run dfcheck again "
             "when it has ended.";
    case RefusalKind::LockFailed:
      return "could not take the lock on this account's settings: " + refusal.failure + "." +
             kNothingChanged;
    case RefusalKind::PolicyLocked:
      return std::string(
                 "a policy of your organisation keeps these settings; ask your "
                 "administrator.") +
             kNothingChanged;
    case RefusalKind::CopyUnreadable:
      return "could not read the saved copy under " + copy + ": " + refusal.failure + "." +
             kNothingChanged;
    case RefusalKind::CopyInvalid:
      return "the saved copy under " + copy + " cannot be used: its value " + refusal.subject +
             "." + kNothingChanged + " Delete the key " + copy +
             " to forget the copy, or set the values by hand.";
    case RefusalKind::CopyForeign:
      return copy + " holds values that dfcheck does not write (" + refusal.subject +
             ") and no copy that dfcheck completed, so dfcheck leaves it as it is." +
             kNothingChanged;
    case RefusalKind::StoredUnreadable:
      return "could not read " + stored + " value " + refusal.subject + ": " + refusal.failure +
             "." + kNothingChanged;
    case RefusalKind::LocaleChanged:
      return "the locale changed since the fix: the copy under " + copy + " was saved under " +
             Quoted(refusal.then) + ", and the settings are " + Quoted(refusal.now) +
             "'s now. Nothing was restored, and the copy is kept: dfcheck --undo --force puts "
             "its values back all the same, and the next dfcheck --fix replaces it.";
    case RefusalKind::SaveFailed:
      return "could not save the earlier values under " + copy + ": " + refusal.failure + "." +
             kNothingChanged;
    case RefusalKind::CopyNotUpdated:
      return "could not write to the saved copy under " + copy + ": " + refusal.failure + "." +
             kNothingChanged;
    case RefusalKind::WriteFailed:
      return "could not set " + refusal.subject + ": " + refusal.failure + PutBackText(refusal);
    case RefusalKind::NotReadBack:
      return refusal.subject + " did not read back as written" + PutBackText(refusal);
    case RefusalKind::CopyNotRemoved:
      return "could not remove the saved copy under " + copy + ": " + refusal.failure +
             PutBackText(refusal);
  }
  return {};
}

std::string JsonReport(const ActionRecord& record, std::string_view diagnosisMembers) {
  JsonWriter json;
  json.BeginObject();
  json.StringMember("action", ActionName(record.kind));
  if (record.kind != ActionKind::Check) {
    json.Key("changes");
    json.BeginArray();
    for (const Change& change : record.changes) {
      json.BeginObject();
      json.StringMember("setting", ValueName(change.item));
      OptionalString(json, "from", change.from);
      OptionalString(json, "to", change.to);
      json.EndObject();
    }
    json.EndArray();
    if (record.kind == ActionKind::Undo) {
      json.Key("kept");
      json.BeginArray();
      for (const KeptUnit& kept : record.kept) {
        json.BeginObject();
        json.StringMember("setting", ValueName(kept.item));
        OptionalString(json, "now", kept.now);
        OptionalString(json, "fixSet", kept.fixSet);
        OptionalString(json, "before", kept.before);
        json.EndObject();
      }
      json.EndArray();
    }
    json.BoolMember("applied", record.applied);
    json.Key("announced");
    if (record.announced)
      json.Bool(*record.announced);
    else
      json.Null();
    if (record.kind != ActionKind::DryRun) json.BoolMember("confirmed", !record.unconfirmed);
  }
  json.EndObject();
  std::string text = json.Text();
  text.pop_back();  // the diagnosis's members go inside
  return text + "," + std::string(diagnosisMembers) + "}";
}

}  // namespace dfcheck
