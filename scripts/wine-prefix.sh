#!/bin/sh
# Creates the Wine prefix $1 if it does not exist yet, under the caller's
# LC_ALL, and links the faces that the program and Wine's dialogs ask for to
# the CJK font, as Windows links them itself: without the links, Chinese text
# is drawn as boxes under a locale whose code page has no Chinese characters.
# Every prefix that the scripts and tests make goes through here.
set -eu

# Every prefix holds its own copy of Wine's programs and libraries, over a
# gigabyte. The prefixes of one checkout link theirs to one shared copy, so a
# build's dozen test prefixes take the disk of about one. Only files Wine
# never rewrites in place are linked: a shared .ini would leak one prefix's
# writes into the others.
share_wine_files() {
  store=$(cd "$(dirname "$0")/.." && pwd)/build/wine-files
  windows="$WINEPREFIX/drive_c/windows"
  mkdir -p "${store%/*}"
  if mkdir "$store" 2>/dev/null; then
    cp -al "$windows/." "$store/"
  else
    hardlink --content --maximize --quiet --minimum-size 64K \
      --include '\.(dll|exe|drv|sys|ocx|cpl|acm|tlb|ax|ttf|ttc|nls)$' "$store" "$windows" || true
  fi
}

# bounded SECONDS COMMAND...: every Wine step ends, so that a wedged Wine
# fails the caller instead of hanging it; the bounds are far beyond what a
# busy machine needs, and the step that overran is named.
bounded() {
  seconds=$1
  shift
  status=0
  timeout "$seconds" "$@" || status=$?
  [ "$status" -ne 124 ] || echo "$*: no end after $seconds s (WINEPREFIX=$WINEPREFIX)" >&2
  return "$status"
}

prefix=$1
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Built beside its place and moved there only when whole: a run cut short
# leaves no half-made prefix for the next run to take as ready.
if [ ! -f "$prefix/system.reg" ]; then
  echo "Creating the Wine prefix $prefix"
  rm -rf "$prefix" "$prefix.partial"
  mkdir -p "$prefix.partial"
  export WINEPREFIX="$prefix.partial"
  # wineboot reports its routine steps (no 32-bit part, configuration updated) on stderr.
  bounded 600 sh -c 'exec wineboot -i 2>/dev/null'
  bounded 300 wineserver -w  # wineboot returns before its files are all written
  share_wine_files
  mv "$prefix.partial" "$prefix"
fi
export WINEPREFIX="$prefix"
# Written once per prefix; the marker also brings older prefixes up to date.
marker="$WINEPREFIX/.dfc-font-links"
if [ ! -f "$marker" ]; then
  for face in "MS Shell Dlg" "MS Sans Serif" "Microsoft Sans Serif" "Tahoma" "Arial"; do
    bounded 300 wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
      /v "$face" /t REG_MULTI_SZ /d 'wqy-zenhei.ttc,WenQuanYi Zen Hei' /f >/dev/null
  done
  touch "$marker"
fi
