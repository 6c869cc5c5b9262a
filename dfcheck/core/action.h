// What dfcheck is asked to do, and the one name of each: its option is the
// name after "--" ("--dry-run"), and the JSON calls it by the name.
#pragma once

#include <string_view>

namespace dfcheck {

enum class Action { Check, Fix, DryRun, Undo, Help, Version };

inline constexpr Action kAskedActions[] = {Action::Fix, Action::DryRun, Action::Undo, Action::Help,
                                           Action::Version};

constexpr std::string_view ActionName(Action action) {
  switch (action) {
    case Action::Check: break;
    case Action::Fix: return "fix";
    case Action::DryRun: return "dry-run";
    case Action::Undo: return "undo";
    case Action::Help: return "help";
    case Action::Version: return "version";
  }
  return "check";
}

}  // namespace dfcheck
