#!/usr/bin/env bash
# SIGTERM and SIGINT end the program with exit code 0 within a second of the signal, even while
# the X server does not answer (stopped here with SIGSTOP): while the program connects to it, and
# while the window is up.
# Usage: stopped_server.sh path/to/wechselschalter
set -uo pipefail
program=$1
source "$(dirname "$0")/xvfb.sh"
xvfb=""
work=$(mktemp -d)
trap '[[ -n "$xvfb" ]] && { kill -CONT "$xvfb"; kill "$xvfb"; } 2>/dev/null; rm -rf "$work"' EXIT
start_xvfb 1024x768 || { echo "FAIL: no X server"; exit 1; }
fail=0

# ends_within_a_second SIGNAL PID WHEN
ends_within_a_second() {
  local code
  kill -"$1" "$2"
  for _ in $(seq 10); do kill -0 "$2" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$2" 2>/dev/null; then
    echo "FAIL: SIG$1 $3: still running a second later"
    kill -KILL "$2"
    fail=1
  fi
  wait "$2"
  code=$?
  echo "SIG$1 $3: exit code $code"
  [[ $code -eq 0 ]] || fail=1
}

kill -STOP "$xvfb"
for signal in TERM INT; do
  "$program" 2>/dev/null &
  pid=$!
  # The program waits in the connection once it has a socket open, and then a moment more.
  for _ in $(seq 100); do
    ls -l "/proc/$pid/fd" 2>/dev/null | grep -q 'socket:' && break
    sleep 0.05
  done
  sleep 0.2
  kill -0 "$pid" 2>/dev/null || { echo "FAIL: the program ended before the signal"; fail=1; continue; }
  ends_within_a_second "$signal" "$pid" "while connecting"
done
kill -CONT "$xvfb"

# start_with_window: the program started, its window up. Right after SIGCONT the server has
# been seen to refuse a connection now and then while it deals with the clients that went
# meanwhile; the program then says so and ends, and is started again.
start_with_window() {
  for _ in 1 2 3; do
    "$program" 2>"$work/err" &
    pid=$!
    find_window 'Simulation eines Wechselschalters' 10 >/dev/null && return 0
    kill -0 "$pid" 2>/dev/null && return 1
    echo "(the program ended before its window: $(cat "$work/err"); once more)"
  done
  return 1
}

for signal in TERM INT; do
  start_with_window || { echo "FAIL: no window"; kill -KILL "$pid" 2>/dev/null; fail=1; continue; }
  sleep 0.3
  kill -STOP "$xvfb"
  ends_within_a_second "$signal" "$pid" "with the window up"
  kill -CONT "$xvfb"
done
exit $fail
