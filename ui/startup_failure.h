// The report of a failed start-up, before any window is shown.
#pragma once

// Shows the exception being handled in the task-modal "Application Error"
// box and gives the exit code 1. Call only inside a catch block.
int ReportStartupFailure() noexcept;
