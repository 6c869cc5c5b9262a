#!/bin/sh
# Creates the Wine prefix $1 for the tests if it does not exist yet, under
# the caller's LC_ALL, and waits until its wineserver is idle. The prefix is
# built beside its place and moved there only when whole, so that a run cut
# short leaves no half-made prefix for the next run to take as ready.
set -eu
prefix=$1
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$prefix/system.reg" ]; then
  rm -rf "$prefix" "$prefix.partial"
  mkdir -p "$prefix.partial"
  WINEPREFIX="$prefix.partial" wineboot -i
  WINEPREFIX="$prefix.partial" wineserver -w
  mv "$prefix.partial" "$prefix"
fi
WINEPREFIX="$prefix" wineserver -w
