# What the end-to-end harnesses share, sourced by them: X servers of their
# own (scripts/x-server.sh), started and always stopped again with every Wine
# process of the prefixes they used, so that a failed run leaves no process
# behind. The caller sets `here` to its own folder.
# shellcheck shell=sh disable=SC2154 # the calling harness sets here

. "$here/../../scripts/x-server.sh"
harness_prefixes=""

harness_cleanup() {
  for prefix in $harness_prefixes; do
    WINEPREFIX=$prefix timeout 60 wineserver -k 2>/dev/null || true
  done
  stop_x_servers
}
trap harness_cleanup EXIT
trap 'exit 130' INT TERM

# Ends the running processes of prefix $1 now and again at the end.
use_prefix() {
  harness_prefixes="$harness_prefixes $1"
  WINEPREFIX=$1 timeout 60 wineserver -k 2>/dev/null || true
}

windows_path() { printf 'Z:%s' "$(realpath "$1")" | tr / '\\'; }
