#!/bin/sh
# Runs the screen-layout suites of the end-to-end driver against the real
# program under Wine, each suite on the layout it is about:
#   - one screen of 400 x 300 and one of 1920 x 1080 (Wine's virtual desktop);
#   - the English (United States) user locale, with pictures of the windows;
#   - two monitors side by side, and a second monitor left of the primary.
# Wine sees two monitors only through a nested Xephyr with Xinerama (Xvfb
# puts every Xinerama head at 0,0), in a prefix without a virtual desktop,
# without XRandR and with unmanaged windows. Servers and Wine processes are
# torn down whatever the outcome.
#
# run_screens.sh WORK_DIR DRIVER.exe APP.exe
set -eu
[ $# -eq 3 ] || { echo "usage: $0 WORK_DIR DRIVER APP" >&2; exit 2; }
work=$1 driver=$2 app=$3
here=$(dirname "$0")
. "$here/harness.sh"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
DFC_APP=$(windows_path "$app")
export DFC_APP
mkdir -p "$work"
failed=""

# run_suite PREFIX LOCALE SUITE: the driver's tests of SUITE, under the
# prefix's own locale (another one would reset its regional overrides).
run_suite() {
  echo "== $3 =="
  LC_ALL=$2 WINEPREFIX=$1 timeout 1200 wine "$driver" --gtest_filter="$3.*" || failed="$failed $3"
  WINEPREFIX=$1 timeout 300 wineserver -w
}

# desktop_of PREFIX LOCALE SIZE: the prefix's virtual desktop gets that size
# from its next start.
desktop_of() {
  LC_ALL=$2 WINEPREFIX=$1 timeout 300 wine reg add 'HKCU\Software\Wine\Explorer\Desktops' \
    /v Default /d "$3" /f >/dev/null
  WINEPREFIX=$1 timeout 300 wineserver -w
}

# One display holds the largest desktop and the nested server's two screens.
start_x_server Xvfb -screen 0 2048x1080x24
host=$DISPLAY

desktop=$work/desktop
use_prefix "$desktop"
LC_ALL=zh_TW.UTF-8 "$here/../../scripts/desktop-prefix.sh" "$desktop" >/dev/null
for layout in 400x300 1920x1080; do
  desktop_of "$desktop" zh_TW.UTF-8 "$layout"
  run_suite "$desktop" zh_TW.UTF-8 "DesktopOf$layout"
done
desktop_of "$desktop" zh_TW.UTF-8 1024x768

# English (United States): pictures of the windows, which show the Chinese
# texts through the prefix's font links.
english=$work/english
pictures=$work/pictures
use_prefix "$english"
LC_ALL=en_US.UTF-8 "$here/../../scripts/desktop-prefix.sh" "$english" >/dev/null
rm -rf "$pictures"
mkdir -p "$pictures"
DFC_PICTURES=$(windows_path "$pictures")
export DFC_PICTURES
run_suite "$english" en_US.UTF-8 EnglishLocale
for picture in "$pictures"/*.bmp; do
  [ -f "$picture" ] || continue
  # The bitmap's fourth byte is unused, all zero; read as alpha, it would
  # make every pixel transparent.
  convert "$picture" -alpha off -define png:exclude-chunks=date,time "${picture%.bmp}.png"
  rm "$picture"
done
echo "Pictures: $pictures"

# Two monitors: no virtual desktop, and no XRandR, which would report the
# nested server as one screen. Unmanaged windows, as there is no window
# manager: else a resize just after a dialog closes waits for one, and the
# main window does not get the foreground back.
monitors=$work/monitors
use_prefix "$monitors"
# The marker, set only after both values, makes a run cut short write them again.
if [ ! -f "$monitors/.dfc-monitors" ]; then
  LC_ALL=zh_TW.UTF-8 "$here/../../scripts/wine-prefix.sh" "$monitors" >/dev/null
  for value in UseXRandR Managed; do
    LC_ALL=zh_TW.UTF-8 WINEPREFIX=$monitors timeout 300 \
      wine reg add 'HKCU\Software\Wine\X11 Driver' /v "$value" /d N /f >/dev/null
  done
  WINEPREFIX=$monitors timeout 300 wineserver -w
  touch "$monitors/.dfc-monitors"
fi
# Xinerama places the screens (-origin, for the screen after it); Wine's
# primary monitor is the first screen, at 0,0.
for layout in "MonitorsSideBySide -origin 0,0 -screen 1024x768+0+0 -origin 1024,0 -screen 1024x768+1024+0" \
              "SecondMonitorOnTheLeft -origin 1024,0 -screen 1024x768+0+0 -origin 0,0 -screen 1024x768+1024+0"; do
  # shellcheck disable=SC2086 # the layout's words, split
  set -- $layout
  suite=$1
  shift
  DISPLAY=$host
  start_x_server Xephyr +xinerama -no-host-grab "$@"
  run_suite "$monitors" zh_TW.UTF-8 "$suite"
  stop_x_server
done

[ -z "$failed" ] || { echo "failed:$failed" >&2; exit 1; }
