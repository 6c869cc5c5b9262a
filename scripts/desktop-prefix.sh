#!/bin/sh
# Prepares the Wine prefix $1 for showing the program: created once, under
# the caller's LC_ALL, with Wine's virtual desktop of 1024 x 768 (Wine draws
# the frames itself, maximising fills the screen and keyboard focus works
# without a window manager) and the title-bar symbol font, which Debian's
# Wine does not find by itself. Returns once the prefix's wineserver is idle.
set -eu
export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$(dirname "$0")/wine-prefix.sh" "$WINEPREFIX"
# Written once; the marker, set only after both values, makes a run cut
# short between them write them again.
marker="$WINEPREFIX/.dfc-virtual-desktop"
if [ ! -f "$marker" ]; then
  timeout 300 wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null
  timeout 300 wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null
  touch "$marker"
fi
# A program that crashes ends with Wine's backtrace on stderr, where a test's
# log keeps it, instead of staying alive behind a crash dialog that no one
# will close.
marker="$WINEPREFIX/.dfc-no-crash-dialog"
if [ ! -f "$marker" ]; then
  timeout 300 wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
  touch "$marker"
fi
fonts="$WINEPREFIX/drive_c/windows/Fonts"
[ -f "$fonts/marlett.ttf" ] || cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
timeout 300 wineserver -w
