# What the end-to-end harnesses share, sourced by them: X servers of their
# own, started and always stopped again with every Wine process of the
# prefixes they used, so that a failed run leaves no process behind.

harness_servers=""
harness_prefixes=""
harness_files=""

harness_cleanup() {
  for prefix in $harness_prefixes; do
    WINEPREFIX=$prefix timeout 60 wineserver -k 2>/dev/null || true
  done
  for pid in $harness_servers; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  # shellcheck disable=SC2086
  rm -rf $harness_files
}
trap harness_cleanup EXIT
trap 'exit 130' INT TERM

# Ends the running processes of prefix $1 now and again at the end.
use_prefix() {
  harness_prefixes="$harness_prefixes $1"
  WINEPREFIX=$1 timeout 60 wineserver -k 2>/dev/null || true
}

# start_x_server SERVER ARGS...: starts the X server (Xvfb, Xephyr), which
# picks a free display number itself, and sets DISPLAY to it once it
# accepts clients. Xephyr draws into the display that DISPLAY names. The
# server writes the number when it is ready; reading it from a pipe waits
# for exactly that, however busy the machine, and a server that dies first
# closes the pipe unwritten.
start_x_server() {
  pipe_dir=$(mktemp -d)
  harness_files="$harness_files $pipe_dir"
  mkfifo "$pipe_dir/display"
  "$@" -displayfd 3 -nolisten tcp 3>"$pipe_dir/display" 2>/dev/null &
  server_pid=$!
  harness_servers="$server_pid $harness_servers"
  display=
  read -r display <"$pipe_dir/display" || true
  [ -n "$display" ] || { echo "$1 exited before it took clients" >&2; exit 1; }
  DISPLAY=":$display"
  export DISPLAY
}

# Stops the X server started last, at once.
stop_x_server() {
  kill "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
  harness_servers=$(echo "$harness_servers" | sed "s/^$server_pid //")
}

windows_path() { printf 'Z:%s' "$(realpath "$1")" | tr / '\\'; }
