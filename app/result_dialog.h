// The modal answer to one press.
#pragma once

#include "check/date_check.h"
#include "ui/window_owner.h"

// Shows the outcome's message in a dialog of its kind, owned by owner, and
// returns when the user dismisses it: 1 by the OK button, Enter or Escape;
// 2 when closed.
int ShowResultDialog(const DateCheckOutcome& outcome, TWindowOwner& owner);
