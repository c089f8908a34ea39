# Sourced by the scripts that drive an X server themselves.

# start_xvfb WIDTHxHEIGHT[xDEPTH] [XVFB OPTIONS...] starts a fresh Xvfb (24 bits deep unless told
# otherwise) on a display of its own, waits until a client reaches it, and sets DISPLAY and xvfb
# (its process ID). The display is one chosen at random from 100 to 999, not the lowest free one:
# a server that another test has just ended removes its socket's path as it goes, which would
# take the socket from a new server on the number it freed. A number in use, or a server that
# cannot be reached, is given up for another.
#
# The server never resets (-noreset). By default Xvfb resets itself whenever its last client
# leaves, and the reset drops any client that has connected meanwhile but not yet had its
# connection set up: the readiness probe below is such a last client, so a program started just
# after it could fail with "cannot open display" on a loaded machine.
start_xvfb() {
  local attempt
  for attempt in $(seq 8); do
    start_one_xvfb $((100 + RANDOM % 900)) "$@" || continue
    for _ in $(seq 40); do
      xdpyinfo >/dev/null 2>&1 && return 0
      sleep 0.05
    done
    echo "Xvfb on $DISPLAY could not be reached; starting another (attempt $attempt)" >&2
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
  done
  echo "Xvfb did not start" >&2
  return 1
}

# start_one_xvfb NUMBER WIDTHxHEIGHT[xDEPTH] [XVFB OPTIONS...]: the server on that display, once
# it is ready; false where it ends before (the display is in use).
start_one_xvfb() {
  local ready
  ready=$(mktemp)
  local screen=$2
  [[ $screen == *x*x* ]] || screen=${screen}x24
  Xvfb ":$1" -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "${@:3}" 3>"$ready" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 200); do
    [[ -s "$ready" ]] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
  done
  if [[ ! -s "$ready" ]]; then
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    rm -f "$ready"
    return 1
  fi
  export DISPLAY=:$(head -n 1 "$ready")
  rm -f "$ready"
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
