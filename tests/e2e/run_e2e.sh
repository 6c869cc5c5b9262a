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
  timeout 20 wineserver -k 2>/dev/null || true
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -f "$display_file"
}
display_file=$(mktemp)
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display number itself and writes it to the file.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
tries=0
until [ -s "$display_file" ]; do
  tries=$((tries + 1))
  [ $tries -le 100 ] || { echo "Xvfb did not start" >&2; exit 1; }
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb exited" >&2; exit 1; }
  sleep 0.1
done
export DISPLAY=":$(cat "$display_file")"

# The prefix, with Wine's virtual desktop and the title-bar symbol font.
timeout 20 wineserver -k 2>/dev/null || true
"$(dirname "$0")/../../scripts/desktop-prefix.sh" "$prefix" >/dev/null

windows_path() { printf 'Z:%s' "$(realpath "$1")" | tr / '\\'; }
# dfcheck.exe, for the driver's tests of the window program after a fix, when named.
if [ -n "${DFC_DFCHECK_EXE:-}" ]; then
  DFC_DFCHECK=$(windows_path "$DFC_DFCHECK_EXE")
  export DFC_DFCHECK
fi
DFC_APP=$(windows_path "$app") DFC_NOFORM_APP=$(windows_path "$noform") \
DFC_TEST_HOOK=$(windows_path "$hook") \
  timeout 300 wine "$driver" "$@"
