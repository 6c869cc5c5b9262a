#pragma once
// The system's settings-change broadcasts, sent as the system sends them.

namespace e2e {

// WM_SETTINGCHANGE "intl" to every top-level window, as the regional settings
// panel sends it; returns once every window has handled it.
bool BroadcastSettingChange();

// The registered "TaskbarCreated" posted to every top-level window, as a
// restarted shell posts it; returns without waiting.
bool PostTaskbarCreated();

}  // namespace e2e
