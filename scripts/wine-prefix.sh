#!/bin/sh
# Creates the Wine prefix $1 if it does not exist yet, under the caller's
# LC_ALL, and links the faces that the program and Wine's dialogs ask for to
# the CJK font, as Windows links them itself: without the links, Chinese text
# is drawn as boxes under a locale whose code page has no Chinese characters.
# Every prefix that the scripts and tests make goes through here.
set -eu
export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Creating the Wine prefix $WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  # wineboot reports its routine steps (no 32-bit part, configuration updated) on stderr.
  timeout 120 wineboot -i 2>/dev/null
fi
# Written once per prefix; the marker also brings older prefixes up to date.
marker="$WINEPREFIX/.dfc-font-links"
if [ ! -f "$marker" ]; then
  for face in "MS Shell Dlg" "MS Sans Serif" "Microsoft Sans Serif" "Tahoma" "Arial"; do
    timeout 30 wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
      /v "$face" /t REG_MULTI_SZ /d 'wqy-zenhei.ttc,WenQuanYi Zen Hei' /f >/dev/null
  done
  touch "$marker"
fi
