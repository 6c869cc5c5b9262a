# What the end-to-end harnesses share, sourced by them: X servers of their
# own, started and always stopped again with every Wine process of the
# prefixes they used, so that a failed run leaves no process behind.

harness_servers=""
harness_prefixes=""
harness_files=""

harness_cleanup() {
  for prefix in $harness_prefixes; do
    WINEPREFIX=$prefix timeout 20 wineserver -k 2>/dev/null || true
  done
  for pid in $harness_servers; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  # shellcheck disable=SC2086
  rm -f $harness_files
}
trap harness_cleanup EXIT
trap 'exit 130' INT TERM

# Ends the running processes of prefix $1 now and again at the end.
use_prefix() {
  harness_prefixes="$harness_prefixes $1"
  WINEPREFIX=$1 timeout 20 wineserver -k 2>/dev/null || true
}

# start_x_server SERVER ARGS...: starts the X server (Xvfb, Xephyr), which
# picks a free display number itself, and sets DISPLAY to it once it
# accepts clients. Xephyr draws into the display that DISPLAY names.
start_x_server() {
  display_file=$(mktemp)
  harness_files="$harness_files $display_file"
  "$@" -displayfd 3 -nolisten tcp 3>"$display_file" 2>/dev/null &
  server_pid=$!
  harness_servers="$server_pid $harness_servers"
  tries=0
  until [ -s "$display_file" ]; do
    tries=$((tries + 1))
    [ $tries -le 100 ] || { echo "$1 did not start" >&2; exit 1; }
    kill -0 "$server_pid" 2>/dev/null || { echo "$1 exited" >&2; exit 1; }
    sleep 0.1
  done
  DISPLAY=":$(cat "$display_file")"
  export DISPLAY
}

# Stops the X server started last, at once.
stop_x_server() {
  kill "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
  harness_servers=$(echo "$harness_servers" | sed "s/^$server_pid //")
}

windows_path() { printf 'Z:%s' "$(realpath "$1")" | tr / '\\'; }
