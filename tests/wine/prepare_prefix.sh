#!/bin/sh
# Creates the Wine prefix $1 for the tests if it does not exist yet, under
# the caller's LC_ALL, and waits until its wineserver is idle.
set -eu
"$(dirname "$0")/../../scripts/wine-prefix.sh" "$1" >/dev/null
WINEPREFIX="$1" wineserver -w
