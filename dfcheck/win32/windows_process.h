// dfcheck run again in a process of its own, for the check after a change.
#pragma once

#include "dfcheck/core/host.h"

namespace dfcheck {

// How long the check in a new process may take before it counts as failed.
inline constexpr unsigned kNewProcessBoundMs = 30000;

class WindowsNewProcess final : public NewProcess {
 public:
  bool RunDfcheck(const std::vector<std::string>& args, ProcessOutput& output,
                  Failure& failure) override;
};

}  // namespace dfcheck
