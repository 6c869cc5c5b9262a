#!/bin/sh
# Prepares the Wine prefix $1 for showing the program: created once, under
# the caller's LC_ALL, with Wine's virtual desktop of 1024 x 768 (Wine draws
# the frames itself, maximising fills the screen and keyboard focus works
# without a window manager) and the title-bar symbol font, which Debian's
# Wine does not find by itself. Returns once the prefix's wineserver is idle.
# The prefix is built beside its place and moved there only when whole, so
# that a run cut short leaves no half-made prefix behind.
set -eu
prefix=$1
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# Every Wine step is bounded, so that a wedged Wine ends the caller instead
# of hanging it; the bounds are far beyond what a busy machine needs.
bounded() {
  seconds=$1
  shift
  status=0
  timeout "$seconds" "$@" || status=$?
  [ "$status" -ne 124 ] || echo "$*: no end after $seconds s (WINEPREFIX=$WINEPREFIX)" >&2
  return "$status"
}

if [ ! -f "$prefix/system.reg" ]; then
  echo "Creating the Wine prefix $prefix"
  rm -rf "$prefix" "$prefix.partial"
  mkdir -p "$prefix.partial"
  export WINEPREFIX="$prefix.partial"
  # wineboot reports its routine steps (no 32-bit part, configuration updated) on stderr.
  bounded 600 sh -c 'exec wineboot -i 2>/dev/null'
  bounded 300 wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null
  bounded 300 wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null
  bounded 300 wineserver -w
  mv "$prefix.partial" "$prefix"
fi
export WINEPREFIX="$prefix"
fonts="$WINEPREFIX/drive_c/windows/Fonts"
[ -f "$fonts/marlett.ttf" ] || cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
bounded 300 wineserver -w
