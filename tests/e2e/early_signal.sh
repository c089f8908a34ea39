#!/usr/bin/env bash
# A SIGTERM sent before the program's first instruction (held back by its parent) ends it with
# exit code 0 at once, without a window: the program takes the signals first thing.
# Usage: early_signal.sh path/to/signalled_launcher path/to/wechselschalter
set -uo pipefail
launcher=$1 program=$2
source "$(dirname "$0")/xvfb.sh"
xvfb=""
trap '[[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null' EXIT
start_xvfb 1024x768 || { echo "FAIL: no X server"; exit 1; }
"$launcher" "$program" 2>/dev/null &
pid=$!
for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: still running 3 seconds after SIGTERM"
  kill -KILL "$pid"
  exit 1
fi
wait "$pid"
code=$?
echo "exit code $code"
[[ $code -eq 0 ]]
