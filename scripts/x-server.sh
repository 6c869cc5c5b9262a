# X servers of the caller's own, for the scripts that show windows; sourced.
# Each server picks a free display number itself, so no two runs share one,
# and admits only clients that hold this run's cookie: no other run's
# program, and no stray client, reaches it. The caller's EXIT trap calls
# stop_x_servers.
# shellcheck shell=sh

x_servers="" x_server=""
x_files=$(mktemp -d)
# One cookie for every server of this run, whatever its display number
# (address family "wild", no number).
XAUTHORITY=$x_files/cookie
export XAUTHORITY
: >"$XAUTHORITY"  # else xauth reports that the file it is about to write does not exist
printf 'ffff 0000  0000  0012 %s 0010 %s\n' \
  "$(printf MIT-MAGIC-COOKIE-1 | od -An -tx1 | tr -d ' \n')" \
  "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" | xauth -q -f "$XAUTHORITY" nmerge -

# start_x_server SERVER ARGS...: starts the X server (Xvfb, Xephyr) and sets
# DISPLAY to it once it accepts clients. Xephyr draws into the display that
# DISPLAY names. The server writes its number when it is ready; reading it
# from a pipe waits for exactly that, however busy the machine, and a server
# that dies first closes the pipe unwritten.
start_x_server() {
  mkfifo "$x_files/display"
  "$@" -displayfd 3 -nolisten tcp -auth "$XAUTHORITY" 3>"$x_files/display" 2>/dev/null &
  x_server=$!
  x_servers="$x_server $x_servers"
  display=
  read -r display <"$x_files/display" || true
  rm -f "$x_files/display"
  [ -n "$display" ] || { echo "$1 exited before it took clients" >&2; exit 1; }
  DISPLAY=":$display"
  export DISPLAY
  # What keeps other runs out, checked: a client without the cookie is turned away.
  if XAUTHORITY=/dev/null xdpyinfo >/dev/null 2>&1; then
    echo "$1 on $DISPLAY admits clients without this run's cookie" >&2
    exit 1
  fi
}

# Stops the X server started last, at once.
stop_x_server() {
  kill "$x_server" 2>/dev/null || true
  wait "$x_server" 2>/dev/null || true
  x_servers=$(echo "$x_servers" | sed "s/^$x_server //")
}

# Stops every X server started here and removes the cookie.
stop_x_servers() {
  for pid in $x_servers; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  x_servers=""
  rm -rf "$x_files"
}
