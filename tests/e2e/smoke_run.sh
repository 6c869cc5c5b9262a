#!/bin/sh
# The program run once as a user meets it, with no test code inside it: the
# headless run under zh-TW, which must answer that yyyy/mm/dd dates work.
#
# smoke_run.sh PREFIX EXE SCREENSHOT_DIR
set -eu
[ $# -eq 3 ] || { echo "usage: $0 PREFIX EXE SCREENSHOT_DIR" >&2; exit 2; }
scripts=$(dirname "$0")/../../scripts
export LC_ALL=zh_TW.UTF-8
"$scripts/desktop-prefix.sh" "$1" >/dev/null
output=$("$scripts/headless-run.sh" "$@")
printf '%s\n' "$output"
printf '%s\n' "$output" | grep -qx 'Outcome: Information: yyyy/mm/dd 可以操作' ||
  { echo "smoke run: not the answer zh-TW's settings give" >&2; exit 1; }
