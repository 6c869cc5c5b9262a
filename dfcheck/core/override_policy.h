// The organisation's policy "Disallow user override of locale settings".
#pragma once

#include "dfcheck/core/host.h"

namespace dfcheck {

// On where the machine's policy is 1; where the machine's is set otherwise,
// off whatever the user's says; where the machine's is not set, on where
// the user's is 1.
constexpr bool OverridesDisallowed(const PolicyValues& policy) {
  if (policy.machine) return *policy.machine == 1;
  return policy.user && *policy.user == 1;
}

}  // namespace dfcheck
