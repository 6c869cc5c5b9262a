#!/bin/sh
# Runs the end-to-end driver against the real program under Wine, on an
# Xvfb display and in a Wine prefix of the suite's own, and always tears both
# down again, so that a failed run leaves no process behind.
#
# run_e2e.sh PREFIX DRIVER.exe APP.exe NOFORM_APP.exe HOOK.dll [driver args...]
set -eu
[ $# -ge 5 ] || { echo "usage: $0 PREFIX DRIVER APP NOFORM_APP HOOK [args...]" >&2; exit 2; }
prefix=$1 driver=$2 app=$3 noform=$4 hook=$5
shift 5
here=$(dirname "$0")
. "$here/harness.sh"

# One locale for every Wine command: a Wine process started under another
# locale than the prefix's resets the user's regional overrides.
# DFC_E2E_WINEDEBUG, if set, gives Wine's channels for a diagnosing run.
export LC_ALL=zh_TW.UTF-8 WINEPREFIX="$prefix" WINEDEBUG="${DFC_E2E_WINEDEBUG:--all}" \
  WINEDLLOVERRIDES="mscoree,mshtml="

start_x_server Xvfb -screen 0 1024x768x24

# The prefix, with Wine's virtual desktop and the title-bar symbol font.
use_prefix "$prefix"
"$here/../../scripts/desktop-prefix.sh" "$prefix" >/dev/null

# dfcheck.exe, for the driver's tests of the window program after a fix, when named.
if [ -n "${DFC_DFCHECK_EXE:-}" ]; then
  DFC_DFCHECK=$(windows_path "$DFC_DFCHECK_EXE")
  export DFC_DFCHECK
fi
# The driver's every wait is bounded; this bound only makes sure that the
# teardown runs before ctest's own limit (tests/e2e/CMakeLists.txt).
status=0
DFC_APP=$(windows_path "$app") DFC_NOFORM_APP=$(windows_path "$noform") \
DFC_TEST_HOOK=$(windows_path "$hook") \
  timeout 1200 wine "$driver" "$@" || status=$?
[ "$status" -ne 124 ] || echo "the driver did not end within 1200 s" >&2
exit "$status"
