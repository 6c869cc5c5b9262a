#include "dfcheck/win32/windows_host.h"

#include "dfcheck/win32/windows_account.h"
#include "dfcheck/win32/windows_broadcast.h"
#include "dfcheck/win32/windows_locale.h"
#include "dfcheck/win32/windows_process.h"
#include "dfcheck/win32/windows_registry.h"

namespace dfcheck {

namespace {

struct WindowsHost {
  WindowsAccountLock account;
  WindowsCodePages codePages;
  WindowsSettingsStore store;
  WindowsLocaleValues locale;
  WindowsBroadcast broadcast;
  WindowsNewProcess process;
};

}  // namespace

Host SystemHost() {
  static WindowsHost host;
  return {host.account, host.codePages, host.locale, host.store, host.broadcast, host.process};
}

}  // namespace dfcheck
