#!/bin/sh
# Creates the Wine prefix $1 for the tests if it does not exist yet, under
# the caller's LC_ALL, and waits until its wineserver is idle.
set -eu
export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
[ -f "$WINEPREFIX/system.reg" ] || wineboot -i
wineserver -w
