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

# One locale for every Wine command: a Wine process started under another
# locale than the prefix's resets the user's regional overrides.
export LC_ALL=zh_TW.UTF-8 WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

xvfb_pid=
cleanup() {
  timeout 60 wineserver -k 2>/dev/null || true
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$fifo_dir"
}
fifo_dir=$(mktemp -d)
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display number itself and writes it once it accepts
# clients; reading it from a pipe waits for exactly that, however busy the
# machine. A server that dies first closes the pipe unwritten.
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo_dir/display" 2>/dev/null &
xvfb_pid=$!
read -r display <"$fifo_dir/display" || true
[ -n "$display" ] || { echo "Xvfb exited before it took clients" >&2; exit 1; }
export DISPLAY=":$display"

# The prefix, with Wine's virtual desktop and the title-bar symbol font.
timeout 60 wineserver -k 2>/dev/null || true
"$(dirname "$0")/../../scripts/desktop-prefix.sh" "$prefix" >/dev/null

# The driver's every wait is bounded; this bound only makes sure that the
# teardown above runs before ctest's own limit (tests/e2e/CMakeLists.txt).
windows_path() { printf 'Z:%s' "$(realpath "$1")" | tr / '\\'; }
status=0
DFC_APP=$(windows_path "$app") DFC_NOFORM_APP=$(windows_path "$noform") \
DFC_TEST_HOOK=$(windows_path "$hook") \
  timeout 1200 wine "$driver" "$@" || status=$?
[ "$status" -ne 124 ] || echo "the driver did not end within 1200 s" >&2
exit "$status"
