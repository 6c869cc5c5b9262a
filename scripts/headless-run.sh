#!/bin/sh
# Runs the program once as a user would, on an Xvfb display of its own:
# takes a picture of the main window, presses the button, takes a picture of
# the result dialog, copies the dialog's text with Ctrl+C to print the
# outcome, then dismisses the dialog and closes the program.
# Every wait is bounded, and nothing started here outlives the script.
#
# headless-run.sh PREFIX EXE SCREENSHOT_DIR   (under the prefix's LC_ALL)
set -eu
[ $# -eq 3 ] || { echo "usage: $0 PREFIX EXE SCREENSHOT_DIR" >&2; exit 2; }
export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
exe=$2 shots=$3

main_caption='雲杉工坊檢測日期格式用'
# Wine names each window's X window after the program file.
app_class=$(basename "$exe")

. "$(dirname "$0")/x-server.sh"
app_pid=""
cleanup() {
  timeout 20 wineserver -k 2>/dev/null || true
  [ -z "$app_pid" ] || wait "$app_pid" 2>/dev/null || true
  stop_x_servers
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() { echo "run: $*" >&2; exit 1; }

# wait_for SECONDS COMMAND...: polls COMMAND until it succeeds; false at the limit.
wait_for() {
  deadline=$(($(date +%s) + $1))
  shift
  until "$@"; do
    [ "$(date +%s)" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

# Sets `window` to the program's visible window with one of the captions.
# (xdotool's own name search misses captions beyond ASCII.)
shown() {
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended unexpectedly"
  for window in $(xdotool search --onlyvisible --class "$app_class" 2>/dev/null); do
    name=$(xdotool getwindowname "$window" 2>/dev/null) || continue
    for caption in "$@"; do
      [ "$name" != "$caption" ] || return 0
    done
  done
  return 1
}
gone() { ! shown "$@"; }
ended() { ! kill -0 "$app_pid" 2>/dev/null; }

# Saves a window's picture once two captures in a row agree, i.e. it is painted.
shoot() {
  previous="" tries=0
  while [ $tries -lt 20 ]; do
    current=$(import -window "$1" rgb:- | cksum)
    [ "$current" != "$previous" ] || break
    previous=$current tries=$((tries + 1))
    sleep 0.3
  done
  import -window "$1" -define png:exclude-chunks=date,time "$2"
}

# The dialog's text as Ctrl+C put it on the clipboard (Wine hands it on to X).
copied() {
  copy=$(timeout 5 xclip -o -selection clipboard 2>/dev/null | tr -d '\r') || return 1
  [ -n "$copy" ]
}

start_x_server Xvfb -screen 0 1024x768x24
# Keep the pointer off the controls, so the pictures show no hover state.
xdotool mousemove 1023 767

wine "$exe" &
app_pid=$!
wait_for 60 shown "$main_caption" || fail "the main window did not appear"
main_window=$window
mkdir -p "$shots"
shoot "$main_window" "$shots/main-window.png"

# Enter presses the button, which has the focus when the window is shown.
xdotool key Return
wait_for 20 shown Information Error || fail "no result dialog appeared"
dialog=$window
shoot "$dialog" "$shots/result-dialog.png"

xdotool key ctrl+c
wait_for 10 copied || fail "the dialog's text could not be copied"
caption=$(printf '%s\n' "$copy" | sed -n 2p)
message=$(printf '%s\n' "$copy" | sed -n 4p)
[ "$caption" = "$(xdotool getwindowname "$dialog")" ] || fail "unexpected copied text: $copy"
echo "Outcome: $caption: $message"

xdotool key Return
wait_for 10 gone Information Error || fail "the dialog did not close"
xdotool key alt+F4
wait_for 20 ended || fail "the program did not end after Alt+F4"
status=0
wait "$app_pid" || status=$?
app_pid=""
echo "The program ended with exit code $status."
echo "Screenshots: $(cd "$shots" && pwd)/main-window.png, result-dialog.png"
[ "$status" -eq 0 ]
