#!/usr/bin/env bash
# SIGTERM and SIGINT end the program with exit code 0 even while it waits for an X server that
# does not answer (stopped here with SIGSTOP), within a second of the signal.
# Usage: stopped_server.sh path/to/wechselschalter
set -uo pipefail
program=$1
source "$(dirname "$0")/xvfb.sh"
xvfb=""
trap '[[ -n "$xvfb" ]] && { kill -CONT "$xvfb"; kill "$xvfb"; } 2>/dev/null' EXIT
start_xvfb 1024x768 || { echo "FAIL: no X server"; exit 1; }
kill -STOP "$xvfb"
fail=0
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
  kill -"$signal" "$pid"
  for _ in $(seq 10); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: SIG$signal: still running a second later"
    kill -KILL "$pid"
    fail=1
  fi
  wait "$pid"
  code=$?
  echo "SIG$signal while connecting: exit code $code"
  [[ $code -eq 0 ]] || fail=1
done
exit $fail
