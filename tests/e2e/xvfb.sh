# Sourced by the scripts that drive an X server themselves.

# start_xvfb WIDTHxHEIGHT[xDEPTH] [XVFB OPTIONS...] starts a fresh Xvfb (24 bits deep unless told
# otherwise) on a display it picks itself, waits until
# it accepts connections, and sets DISPLAY and xvfb (its process ID). Picking the display itself
# and naming it once ready, the server races neither a display in use nor the first client.
start_xvfb() {
  local attempt
  # A server that another test's ending server took the socket from (it removes its socket's path
  # as it goes, which a new server on the freed number has just made) cannot be reached: such a
  # server is ended and another one started.
  for attempt in 1 2 3; do
    start_one_xvfb "$@" || return 1
    for _ in $(seq 40); do
      xdpyinfo >/dev/null 2>&1 && return 0
      sleep 0.05
    done
    echo "Xvfb on $DISPLAY could not be reached; starting another (attempt $attempt)" >&2
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
  done
  return 1
}

start_one_xvfb() {
  local ready log
  ready=$(mktemp)
  log=$(mktemp)
  local screen=$1
  [[ $screen == *x*x* ]] || screen=${screen}x24
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp "${@:2}" 3>"$ready" >"$log" 2>&1 &
  xvfb=$!
  for _ in $(seq 200); do [[ -s "$ready" ]] && break; sleep 0.05; done
  if [[ ! -s "$ready" ]]; then
    echo "Xvfb did not start:" >&2
    cat "$log" >&2
    rm -f "$ready" "$log"
    return 1
  fi
  export DISPLAY=:$(head -n 1 "$ready")
  rm -f "$ready" "$log"
}

# find_window TITLE SECONDS prints the ID of the first visible window whose title is exactly
# TITLE once there is one; it fails when none shows within the time.
find_window() {
  local id
  for _ in $(seq $(($2 * 10))); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# settled_screen FILE takes the screen into FILE once it has stopped changing (at most 5 s on).
settled_screen() {
  local again
  again=$(mktemp --suffix=.png)
  import -window root "$1"
  for _ in $(seq 50); do
    sleep 0.1
    import -window root "$again"
    cmp -s "$1" "$again" && break
    cp "$again" "$1"
  done
  rm -f "$again"
}
